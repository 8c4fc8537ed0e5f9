#pragma once
#include <optional>
#include <string>

namespace kelvo {

// The download port chosen last, kept as a device path in the file "download-port" of a per-user
// folder that the caller names.
std::optional<std::string> LoadRememberedPort(const std::string& folder);
// Creates the folder when needed; raises FileError when the file cannot be written and
// std::invalid_argument for a path that a one-line file cannot hold.
void RememberPort(const std::string& folder, const std::string& portPath);

// $XDG_CONFIG_HOME/kelvo, else $HOME/.config/kelvo; empty when neither variable is set.
std::string DefaultUserConfigFolder();

}  // namespace kelvo
