#pragma once
#include <CLI/CLI.hpp>

namespace kelvo::cli {

// new, info, to-json and from-json: creating, showing and converting project files.
void AddProjectCommands(CLI::App& app);

}  // namespace kelvo::cli
