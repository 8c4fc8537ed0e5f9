#pragma once
#include <filesystem>
#include <string_view>

namespace kelvo {

// Names of the data files beside the program.
inline constexpr std::string_view kModelFileName = "QeVersion.dll";
inline constexpr std::string_view kSettingsFileName = "QeRovakIn.dll";
inline constexpr std::string_view kDoubleByteFontName = "QeRovakCh.dll";
inline constexpr std::string_view kSingleByteFontName = "QeRovakEn.dll";
inline constexpr std::string_view kConfigFileName = "config.ini";
// Section of the model file that the editor reads.
inline constexpr std::string_view kDefaultModelSection = "default";

// Where the data files are: the read-only ones in the program directory, the settings file in
// the directory the editor may write (the program directory itself when it is writable).
class DataFiles {
public:
    DataFiles(std::filesystem::path programDirectory, std::filesystem::path writableDirectory)
        : program_(std::move(programDirectory)), writable_(std::move(writableDirectory)) {}

    const std::filesystem::path& programDirectory() const { return program_; }
    const std::filesystem::path& writableDirectory() const { return writable_; }

    std::filesystem::path ModelFile() const { return program_ / kModelFileName; }
    // The driver file named by the model file, relative to the program directory.
    std::filesystem::path DriverFile(std::string_view name) const { return program_ / name; }
    std::filesystem::path DoubleByteFont() const { return program_ / kDoubleByteFontName; }
    std::filesystem::path SingleByteFont() const { return program_ / kSingleByteFontName; }
    std::filesystem::path SettingsFile() const { return writable_ / kSettingsFileName; }

private:
    std::filesystem::path program_;
    std::filesystem::path writable_;
};

}  // namespace kelvo
