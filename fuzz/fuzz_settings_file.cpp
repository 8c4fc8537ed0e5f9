// Feeds arbitrary bytes to the settings file reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/settings_file.h"
#include "support/format_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const kelvo::SettingsBytes s = kelvo::ParseSettingsFile(std::span(data, size));
        // A position must be present exactly when there is at least one byte. A COM port must be
        // present exactly when there are at least two.
        if (s.position.has_value() != (size > 0) || s.comPort.has_value() != (size > 1)) std::abort();
    } catch (const kelvo::FormatError&) {
        // An input of up to two bytes must never be refused.
        if (size <= 2) std::abort();
    }
    return 0;
}
