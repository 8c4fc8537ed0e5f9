#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "project/project.h"

namespace kelvo {

// The JSON form of a project: settings, screens with their elements ("class" plus stored fields)
// and the alarm list; texts in UTF-8.
nlohmann::ordered_json ProjectToJson(CProject& project);

// Builds a project from its JSON form; a field left out takes the default of its class for the
// project's protocol. Raises JsonError naming the JSON path of the first fault.
std::unique_ptr<CProject> ProjectFromJson(const nlohmann::json& json);

}  // namespace kelvo
