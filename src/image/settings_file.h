#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace kelvo {

// The two bytes of the settings file; a file shorter than two bytes leaves the rest unset.
struct SettingsBytes {
    std::optional<std::uint8_t> position;  // protocol list position
    std::optional<std::uint8_t> comPort;   // COM port number

    bool operator==(const SettingsBytes&) const = default;
};

// FormatError for a file longer than the two bytes the editor writes.
SettingsBytes ParseSettingsFile(std::span<const std::uint8_t> bytes);

// Reads the settings file; when it does not exist it is created empty and nothing is set.
// FileError when it exists but cannot be read, FormatError when it is too long.
SettingsBytes ReadSettingsFile(const std::filesystem::path& path);

// Writes byte 0 only, keeping the COM port byte (and creating the file when missing).
// False when the file cannot be written.
bool WriteSettingsPosition(const std::filesystem::path& path, std::uint8_t position);
// Writes both bytes.
bool WriteSettingsFile(const std::filesystem::path& path, std::uint8_t position, std::uint8_t comPort);

}  // namespace kelvo
