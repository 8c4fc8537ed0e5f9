#pragma once
#include <CLI/CLI.hpp>

#include <string>

#include "image/image_builder.h"

namespace kelvo::cli {

// compile and inspect: building a project's download image and reading one back.
void AddImageCommands(CLI::App& app);

// Builds the download image of the project at `path` with the data files of `dataDir` (empty: the
// program directory). Warnings go to stderr; a failure is a CommandError with the build's message.
ImageBuildResult CompileProjectOrFail(const std::string& path, const std::string& dataDir, bool strict);

}  // namespace kelvo::cli
