/*
 * Stores the last chosen download port as one line in a file inside a folder the caller names,
 * reads it back, and derives the default per-user folder from the environment.
 */
#include "serial/remembered_port.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/file_io.h"

namespace kelvo {
namespace {

const char* const kFileName = "download-port";

}  // namespace

std::optional<std::string> LoadRememberedPort(const std::string& folder) {
    std::ifstream in(std::filesystem::path(folder) / kFileName);
    std::string line;
    // A missing or unreadable file, or an empty first line, yields no port.
    if (!in || !std::getline(in, line)) return std::nullopt;
    // A trailing carriage return is dropped, so a file with CRLF line endings loads the same path.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return std::nullopt;
    return line;
}

void RememberPort(const std::string& folder, const std::string& portPath) {
    // Rejected because LoadRememberedPort reads back only the first line.
    if (portPath.empty() || portPath.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("not a port path: \"" + portPath + "\"");
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw FileError({MessageId::FolderCreateFailed, {folder, std::to_string(ec.value())}},
                        "Cannot create the folder \"" + folder + "\": " + ec.message());
    }
    // Written as the path followed by a newline.
    const std::string text = portPath + "\n";
    WriteFileAtomically((std::filesystem::path(folder) / kFileName).string(),
                        {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string DefaultUserConfigFolder() {
    // XDG_CONFIG_HOME is used only when it is absolute; a relative or empty value falls through to
    // HOME.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        return std::string(xdg) + "/kelvo";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.config/kelvo";
    }
    return {};
}

}  // namespace kelvo
