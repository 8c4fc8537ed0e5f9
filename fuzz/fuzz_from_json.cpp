// Feeds arbitrary text to the JSON form's reader and writes whatever it accepts.
#include <cstddef>
#include <cstdint>

#include "cli/json_error.h"
#include "cli/project_json.h"
#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    try {
        auto project = kelvo::ProjectFromJson(json);
        kelvo::WriteProject(*project);
    } catch (const kelvo::JsonError&) {
    }
    return 0;
}
