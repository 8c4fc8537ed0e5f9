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

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw FileError(what + " \"" + ShownPath(path) + "\": " + std::strerror(err));
}

[[noreturn]] void TooLarge(const std::string& path, const ReadLimit& limit) {
    throw FileError("\"" + ShownPath(path) + "\" is larger than " + std::string(limit.kind) + " can be (more than " +
                    std::to_string(limit.maxBytes) + " bytes)");
}

}  // namespace

Bytes ReadFileBytes(const std::string& path, ReadLimit limit) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) Fail("Cannot open", path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) Fail("Cannot read", path, errno);
    if (S_ISDIR(st.st_mode)) throw FileError("\"" + ShownPath(path) + "\" is a folder, not a file");
    if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > limit.maxBytes) TooLarge(path, limit);

    Bytes out;
    if (S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", path, errno);
        }
        if (n == 0) break;
        // A file may grow while it is read, and a device has no size at all.
        if (out.size() + static_cast<std::size_t>(n) > limit.maxBytes) TooLarge(path, limit);
        out.insert(out.end(), buffer, buffer + n);
    }
    return out;
}

}  // namespace kelvo
