#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// The folder of the running executable, from /proc/self/exe. FileError-free: an empty path when
// the link cannot be read.
std::filesystem::path ProgramDirectory();

// Reads an environment variable; injectable so that the rule below can be tested.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
std::optional<std::string> SystemEnvironment(std::string_view name);

// The per-user data folder: $XDG_DATA_HOME/kelvo when that is an absolute path, otherwise
// $HOME/.local/share/kelvo. Empty when neither variable helps.
std::filesystem::path UserDataDirectory(const EnvironmentLookup& environment);

// The file that `cmake --install` puts beside an installed program. Its presence means the program
// directory belongs to the system: even root's files go to the per-user folders.
inline constexpr std::string_view kInstalledMarkerName = "kelvo.installed";

// Where the editor writes its files: the program directory when it is writable and not an
// installed one, otherwise the per-user data folder, created when missing. Falls back to the
// program directory when the per-user folder cannot be made either.
std::filesystem::path WritableDirectory(const std::filesystem::path& programDirectory,
                                        const EnvironmentLookup& environment = SystemEnvironment);

}  // namespace kelvo
