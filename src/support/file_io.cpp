/*
 * Reads files for the core and turns every system error into a FileError that carries both an
 * English text and a Failure id. OpenToRead opens the file read-only and stats it, refusing
 * folders and regular files over the limit. ReadFileHead then fills a caller's buffer from the
 * start of the file. ReadFileBytes reads the whole file in 64 KiB chunks and checks the limit
 * again as the bytes arrive.
 */
#include "support/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/terminal_text.h"
#include "support/unique_fd.h"

namespace kelvo {
namespace {

// The Failure keeps the raw path and errno in decimal, the two arguments of the errno ids; only
// the English text shows the path through ShownPath.
[[noreturn]] void Fail(MessageId id, const std::string& what, const std::string& path, int err) {
    throw FileError({id, {path, std::to_string(err)}}, what + " \"" + ShownPath(path) + "\": " + std::strerror(err));
}

// The arguments are the path and the limit in bytes, the order FileTooLarge takes.
[[noreturn]] void TooLarge(const std::string& path, const ReadLimit& limit) {
    throw FileError({MessageId::FileTooLarge, {path, std::to_string(limit.maxBytes)}},
                    "\"" + ShownPath(path) + "\" is larger than " + std::string(limit.kind) + " can be (more than " +
                        std::to_string(limit.maxBytes) + " bytes)");
}

// Opens a file to read: not a folder, and a regular file no larger than the limit.
UniqueFd OpenToRead(const std::string& path, ReadLimit limit, struct stat& st) {
    // O_CLOEXEC keeps the descriptor out of programs this process runs, and O_NOCTTY stops a
    // terminal device from becoming the controlling terminal.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) Fail(MessageId::FileOpenFailed, "Cannot open", path, errno);
    if (::fstat(fd.get(), &st) != 0) Fail(MessageId::FileReadFailed, "Cannot read", path, errno);
    if (S_ISDIR(st.st_mode)) {
        throw FileError({MessageId::FileIsFolder, {path}}, "\"" + ShownPath(path) + "\" is a folder, not a file");
    }
    // Only a regular file has a size to trust; a device or pipe passes here and is bounded while
    // it is read.
    if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > limit.maxBytes) TooLarge(path, limit);
    return fd;
}

}  // namespace

// A file shorter than `head` returns fewer bytes than the buffer holds, and an empty file returns
// 0.
std::size_t ReadFileHead(const std::string& path, std::span<std::uint8_t> head, ReadLimit limit) {
    struct stat st {};
    const UniqueFd fd = OpenToRead(path, limit, st);
    std::size_t got = 0;
    while (got < head.size()) {
        // read may return fewer bytes than asked for, so the loop goes on until the buffer is full
        // or the file ends; EINTR retries.
        const ssize_t n = ::read(fd.get(), head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(MessageId::FileReadFailed, "Cannot read", path, errno);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

Bytes ReadFileBytes(const std::string& path, ReadLimit limit) {
    struct stat st {};
    const UniqueFd fd = OpenToRead(path, limit, st);

    Bytes out;
    // Reserving the size stat reports avoids regrowth for a regular file; the limit check below
    // still governs what is kept.
    if (S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(MessageId::FileReadFailed, "Cannot read", path, errno);
        }
        if (n == 0) break;
        // A file may grow while it is read, and a device has no size at all.
        if (out.size() + static_cast<std::size_t>(n) > limit.maxBytes) TooLarge(path, limit);
        out.insert(out.end(), buffer, buffer + n);
    }
    return out;
}

}  // namespace kelvo
