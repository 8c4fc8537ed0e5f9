// Runs the panel simulation over arbitrary image bytes: the first byte says how many of the
// last bytes are key presses and waits instead of image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sim/panel_simulation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t actions = std::min<std::size_t>(data[0] % 32, size - 1);
    const std::span<const std::uint8_t> image(data + 1, size - 1 - actions);
    const std::span<const std::uint8_t> script(data + size - actions, actions);
    try {
        kelvo::CPanelSimulation sim(image, {});
        for (const std::uint8_t a : script) {
            if (a < 2 * kelvo::kPanelKeyCount) {
                const auto key = static_cast<kelvo::PanelKey>(a % kelvo::kPanelKeyCount);
                a < kelvo::kPanelKeyCount ? sim.Press(key) : sim.Release(key);
            } else {
                sim.Advance(static_cast<std::uint32_t>(a) * 1000u);
            }
            const kelvo::DotMatrix dots = sim.Render({});
            if (dots.width() != sim.render().WidthDots()) std::abort();
        }
    } catch (const kelvo::ImageInconsistency&) {
    }
    return 0;
}
