// Feeds arbitrary text to the JSON form's reader. Whatever it accepts must save to a project file
// that the file reader opens again, and must come back byte for byte through to-json and from-json.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "json/json_error.h"
#include "json/project_json.h"
#include "project/project_file.h"
#include "support/format_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<kelvo::CProject> project;
    try {
        project = kelvo::ProjectFromJson(kelvo::ParseProjectJson({data, size}));
    } catch (const kelvo::JsonError&) {
        return 0;
    }
    const kelvo::Bytes file = kelvo::WriteProject(*project);
    try {
        kelvo::ReadProject(file);
    } catch (const kelvo::FormatError&) {
        std::abort();  // from-json wrote a project that does not open
    }
    const std::string text = kelvo::ProjectToJson(*project).dump(2);
    try {
        auto again = kelvo::ProjectFromJson(
            kelvo::ParseProjectJson({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
        if (kelvo::WriteProject(*again) != file) std::abort();  // to-json lost or changed something
    } catch (const kelvo::JsonError&) {
        std::abort();  // from-json refused what to-json wrote
    }
    return 0;
}
