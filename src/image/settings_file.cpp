/*
 * Reads and writes a settings file of at most two bytes, a position and a COM port number. Reading
 * checks the size on disk before loading, and parsing leaves unset whatever a short file lacks; a
 * missing file is created empty. Both writers go through WriteFromStart, which overwrites from
 * offset 0 without truncating, so writing the position alone keeps an existing second byte.
 */
#include "image/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/bytes.h"
#include "support/file_io.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

constexpr std::size_t kSettingsSize = 2;

FormatError TooLong(std::uintmax_t size) {
    return FormatError("the settings file holds " + std::to_string(size) + " bytes; it holds at most 2",
                       {MessageId::SettingsFileTooLong, {std::to_string(size)}});
}

// Writes at offset 0 without truncating, as the file may hold a byte this write leaves alone.
bool WriteFromStart(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        // pwrite at the running offset resumes a partial write where it stopped. EINTR retries,
        // and a write of zero bytes counts as failure so that the loop cannot spin.
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // close runs even after a failed write, and a failed close also fails the result.
    return ::close(fd) == 0 && ok;
}

}  // namespace

SettingsBytes ParseSettingsFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kSettingsSize) throw TooLong(bytes.size());
    SettingsBytes s;
    if (bytes.size() > 0) s.position = bytes[0];
    if (bytes.size() > 1) s.comPort = bytes[1];
    return s;
}

SettingsBytes ReadSettingsFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        // The result of creating the file is not checked; the read reports nothing set either way.
        WriteFromStart(path, {});
        return {};
    }
    // Checked before reading, so that a large stray file is not read whole.
    const auto size = std::filesystem::file_size(path, ec);
    try {
        // When the size cannot be read (ec set), this check is skipped and the read goes ahead.
        if (!ec && size > kSettingsSize) throw TooLong(size);
        return ParseSettingsFile(ReadFileBytes(path.string()));
    } catch (const FormatError& e) {
        // Rethrown with the path before the message and attached to the failure.
        throw FormatError(path.string() + ": " + e.what(), NamingFile(e.failure(), path.string()));
    }
}

bool WriteSettingsPosition(const std::filesystem::path& path, std::uint8_t position) {
    const std::uint8_t bytes[] = {position};
    return WriteFromStart(path, bytes);
}

bool WriteSettingsFile(const std::filesystem::path& path, std::uint8_t position, std::uint8_t comPort) {
    const std::uint8_t bytes[] = {position, comPort};
    return WriteFromStart(path, bytes);
}

}  // namespace kelvo
