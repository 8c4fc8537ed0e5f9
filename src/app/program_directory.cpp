/*
 * Finds where the running program lives on Linux and where it may write. The program folder comes
 * from the /proc/self/exe link, and the per-user folder from XDG_DATA_HOME or HOME.
 * WritableDirectory chooses between the two. Environment reads go through an EnvironmentLookup, so
 * that choice can be driven by any lookup function.
 */
#include "app/program_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace kelvo {

std::filesystem::path ProgramDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Any failure to read the link yields an empty path.
    if (ec) return {};
    return exe.parent_path();
}

std::optional<std::string> SystemEnvironment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::filesystem::path UserDataDirectory(const EnvironmentLookup& environment) {
    // An XDG variable that is empty or relative is to be ignored.
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
        return std::filesystem::path(*xdg) / "kelvo";
    }
    if (const auto home = environment("HOME"); home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / "kelvo";
    }
    return {};
}

std::filesystem::path WritableDirectory(const std::filesystem::path& programDirectory,
                                        const EnvironmentLookup& environment) {
    std::error_code ec;
    // An error while checking for the marker counts the same as no marker.
    const bool installed = std::filesystem::exists(programDirectory / kInstalledMarkerName, ec);
    // The folder needs write and search permission, since files are created inside it.
    if (!programDirectory.empty() && !installed && ::access(programDirectory.c_str(), W_OK | X_OK) == 0)
        return programDirectory;
    const std::filesystem::path user = UserDataDirectory(environment);
    // With no usable user folder, the program directory is returned even when it failed the
    // writability test.
    if (user.empty()) return programDirectory;
    std::filesystem::create_directories(user, ec);
    // A folder that already exists is not an error for create_directories, so only a real failure
    // falls back here.
    if (ec) return programDirectory;
    return user;
}

}  // namespace kelvo
