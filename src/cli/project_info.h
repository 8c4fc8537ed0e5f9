#pragma once
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "project/project.h"

namespace kelvo::cli {

// What `kelvo-cli info` shows of a project: protocol, settings, screens with element kinds, alarm texts.
void PrintProjectInfo(std::ostream& out, const CProject& project, const std::string& path);
nlohmann::ordered_json ProjectInfoJson(const CProject& project, const std::string& path);

}  // namespace kelvo::cli
