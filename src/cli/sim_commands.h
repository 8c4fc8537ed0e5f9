#pragma once
#include <CLI/CLI.hpp>

namespace kelvo::cli {

// simulate and render: a project's screens on a simulated panel, and as pictures.
void AddSimCommands(CLI::App& app);

}  // namespace kelvo::cli
