#pragma once
#include <filesystem>
#include <string>

namespace kelvo {

// "config.ini" to read: the one in the writable folder once it exists there, otherwise the one
// beside the program.
std::filesystem::path ConfigFileToRead(const std::filesystem::path& programDirectory,
                                       const std::filesystem::path& writableDirectory);

// The version the about box shows: [data] "qev" of `readConfig`, unscrambled. When the key is
// missing or empty the default is shown and written (scrambled) to `writeConfig`, keeping its
// other lines. A stored text that is not in the scrambled form shows the default and is left
// untouched, as is a file that cannot be read.
std::string LoadAboutVersion(const std::filesystem::path& readConfig, const std::filesystem::path& writeConfig);

}  // namespace kelvo
