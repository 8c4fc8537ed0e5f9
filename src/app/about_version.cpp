/*
 * Chooses the about box's version text from config.ini and writes a default back when none is
 * stored. ReadConfig sorts a file into missing, read or unreadable. LoadAboutVersion shows the
 * default for an unreadable file and unscrambles a non-empty stored value. When no value is stored
 * it calls WriteDefaultVersion. That function reads the write path again so that its other keys
 * survive the atomic rewrite.
 */
#include "app/about_version.h"

#include <optional>

#include "app/version_text.h"
#include "image/data_files.h"
#include "image/ini_file.h"
#include "support/file_io.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

// A configuration file is a few lines; anything larger is not ours to parse.
constexpr std::uintmax_t kMaxConfigBytes = 64 * 1024;

enum class ReadState { Missing, Read, Unreadable };

ReadState ReadConfig(const std::filesystem::path& path, IniFile& ini) {
    std::error_code ec;
    // If exists itself reports an error, the file counts as missing, not as unreadable.
    if (!std::filesystem::exists(path, ec)) return ReadState::Missing;
    const auto size = std::filesystem::file_size(path, ec);
    // A file over 64 KiB is refused before any byte is read. A failed file_size lands here too,
    // because ec is set.
    if (ec || size > kMaxConfigBytes) return ReadState::Unreadable;
    try {
        ini = IniFile::Parse(ReadFileBytes(path.string()));
    } catch (const FileError&) {
        return ReadState::Unreadable;
    } catch (const FormatError&) {
        return ReadState::Unreadable;
    }
    return ReadState::Read;
}

void WriteDefaultVersion(const std::filesystem::path& writeConfig) {
    IniFile ini;
    // A missing write file starts from an empty ini. An unreadable one is left untouched, so it is
    // never replaced by a file holding only the version.
    if (ReadConfig(writeConfig, ini) == ReadState::Unreadable) return;
    ini.Set(kConfigSection, kConfigVersionKey, ScrambleVersionText(kDefaultVersionText));
    const std::string text = ini.Text();
    try {
        WriteFileAtomically(writeConfig.string(),
                            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const FileError&) {
        // The version is still shown; the next start tries again.
    }
}

}  // namespace

std::filesystem::path ConfigFileToRead(const std::filesystem::path& programDirectory,
                                       const std::filesystem::path& writableDirectory) {
    std::error_code ec;
    const auto writable = writableDirectory / kConfigFileName;
    // An error from exists falls back to the copy beside the program.
    if (std::filesystem::exists(writable, ec)) return writable;
    return programDirectory / kConfigFileName;
}

std::string LoadAboutVersion(const std::filesystem::path& readConfig, const std::filesystem::path& writeConfig) {
    IniFile ini;
    const ReadState state = ReadConfig(readConfig, ini);
    if (state == ReadState::Unreadable) return std::string(kDefaultVersionText);
    const std::optional<std::string> stored = ini.Get(kConfigSection, kConfigVersionKey);
    // An empty value counts as missing and gets the default written. A value that does not
    // unscramble shows the default and writes nothing.
    if (stored && !stored->empty()) {
        return UnscrambleVersionText(*stored).value_or(std::string(kDefaultVersionText));
    }
    WriteDefaultVersion(writeConfig);
    return std::string(kDefaultVersionText);
}

}  // namespace kelvo
