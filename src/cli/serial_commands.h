#pragma once
#include <CLI/CLI.hpp>

namespace kelvo::cli {

// download and ports: sending a project or an image to the panel, and listing serial ports.
void AddSerialCommands(CLI::App& app);

}  // namespace kelvo::cli
