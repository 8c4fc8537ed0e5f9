// Feeds arbitrary bytes to the project file reader.
#include <cstddef>
#include <cstdint>

#include "project/project_file.h"
#include "support/format_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto project = kelvo::ReadProject(std::span(data, size));
        kelvo::WriteProject(*project);
    } catch (const kelvo::FormatError&) {
    }
    return 0;
}
