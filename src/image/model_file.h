#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "image/ini_file.h"

namespace kelvo {

// What the model file says about one model.
struct ModelEntry {
    std::string name;            // "Name": shown nowhere, read for completeness
    std::string driverFileName;  // "PTC": the driver file, relative to the program directory
};

ModelEntry ReadModelEntry(const IniFile& modelFile, std::string_view section);

// Result of the driver file name lookup.
struct DriverFileName {
    std::string name;  // "未知型号." when the model file gives none
    bool found = false;
};

// Reads "Name" and "PTC" of `section` from the model file. A missing or unreadable model file or
// an empty "PTC" gives the unknown-model name, so that the driver file is then reported missing.
DriverFileName LookUpDriverFileName(const std::filesystem::path& modelFile, std::string_view section);

}  // namespace kelvo
