#pragma once
#include <string>
#include <vector>

#include "project/project.h"

namespace kelvo::cli {

// What `info` warns about: stored values outside the choices the editor offers (a file may hold
// them), each with what drawing and compiling make of it.
std::vector<std::string> ProjectWarnings(const CProject& project);

}  // namespace kelvo::cli
