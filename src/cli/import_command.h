#pragma once
#include <CLI/CLI.hpp>

namespace kelvo::cli {

// import-old: converts an old project (".olp") into a project file and checks the result.
void AddImportCommand(CLI::App& app);

}  // namespace kelvo::cli
