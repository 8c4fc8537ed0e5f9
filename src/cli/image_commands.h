#pragma once
#include <CLI/CLI.hpp>

namespace kelvo::cli {

// compile and inspect: building a project's download image and reading one back.
void AddImageCommands(CLI::App& app);

}  // namespace kelvo::cli
