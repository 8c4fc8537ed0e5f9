// Feeds arbitrary bytes to the project file reader. What it accepts must save and read back to
// the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "project/project_file.h"
#include "support/format_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<kelvo::CProject> project;
    try {
        project = kelvo::ReadProject(std::span(data, size));
    } catch (const kelvo::FormatError&) {
        return 0;
    }
    const kelvo::Bytes saved = kelvo::WriteProject(*project);
    try {
        if (kelvo::WriteProject(*kelvo::ReadProject(saved)) != saved) std::abort();
    } catch (const kelvo::FormatError&) {
        std::abort();  // a saved project that does not open
    }
    return 0;
}
