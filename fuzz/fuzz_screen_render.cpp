// Feeds arbitrary bytes to the screen renderer behind the virtual panel window.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/screen_render.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const kelvo::CScreenRender render(std::span(data, size));
        for (std::size_t s = 0; s < render.ScreenCount(); ++s) {
            const kelvo::DotMatrix dots = render.Render(s, {});
            if (dots.width() != render.WidthDots() || dots.height() != render.HeightDots()) std::abort();
        }
    } catch (const kelvo::ImageInconsistency&) {
    }
    return 0;
}
