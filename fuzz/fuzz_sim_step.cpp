// Feeds arbitrary text to the step reader of kelvo-cli simulate, one step per line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sim/sim_step.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        // For the last line find gives npos and substr takes the rest, so a final line without a
        // newline is still parsed.
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        try {
            const kelvo::SimStep step = kelvo::ParseSimStep(line);
            // Every accepted Set step must name a non-empty area.
            if (step.kind == kelvo::SimStep::Kind::Set && step.area.empty()) std::abort();
        } catch (const kelvo::SimStepError&) {
        }
        // A trailing newline leaves text empty and ends the loop, so no extra empty line is
        // parsed.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}
