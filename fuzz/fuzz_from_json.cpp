// Feeds arbitrary text to the JSON form's reader. Whatever it accepts must save to a project file
// that the file reader opens again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "cli/json_error.h"
#include "cli/project_json.h"
#include "project/project_file.h"
#include "support/format_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    std::unique_ptr<kelvo::CProject> project;
    try {
        project = kelvo::ProjectFromJson(json);
    } catch (const kelvo::JsonError&) {
        return 0;
    }
    try {
        kelvo::ReadProject(kelvo::WriteProject(*project));
    } catch (const kelvo::FormatError&) {
        std::abort();  // from-json wrote a project that does not open
    }
    return 0;
}
