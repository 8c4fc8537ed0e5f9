// WriteFileAtomically: the one way this program writes a file.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#include "support/file_io.h"
#include "support/terminal_text.h"
#include "support/unique_fd.h"

namespace kelvo {
namespace {

constexpr std::string_view kTemporaryPrefix = ".kelvo-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr mode_t kDefaultUmask = 022;

[[noreturn]] void Fail(MessageId id, const std::string& what, const std::string& path, int err) {
    throw FileError({id, {path, std::to_string(err)}}, what + " \"" + ShownPath(path) + "\": " + std::strerror(err));
}

// The file a save really replaces: the target of a symbolic link, or the path itself.
std::string ResolveTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        char buffer[PATH_MAX];
        ssize_t n = ::readlink(current.c_str(), buffer, sizeof buffer - 1);
        if (n < 0) return current;
        std::string link(buffer, static_cast<size_t>(n));
        if (link.empty() || link[0] != '/') {
            auto slash = current.rfind('/');
            link = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + link;
        }
        current = link;
    }
    throw FileError({MessageId::FileTooManyLinks, {path}}, "Too many symbolic links at \"" + ShownPath(path) + "\"");
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Hex16(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::string RandomTemporaryName() {
    std::random_device random;
    const std::uint64_t v = (std::uint64_t{random()} << 32) | random();
    return std::string(kTemporaryPrefix) + Hex16(v) + std::string(kTemporarySuffix);
}

void WriteAll(int fd, std::span<const std::uint8_t> data, const std::string& path) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(MessageId::FileWriteFailed, "Cannot write", path, errno);
        }
        done += static_cast<size_t>(n);
    }
}

// The process's umask, read without setting it (umask() would change it for every thread for a
// moment).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    }
    return kDefaultUmask;
}

// A device, a FIFO or a terminal is written into as it is, as cp does.
void WriteIntoNode(const std::string& target, std::span<const std::uint8_t> data) {
    UniqueFd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) Fail(MessageId::FileOpenFailed, "Cannot open", target, errno);
    WriteAll(fd.get(), data, target);
    // Many devices and every FIFO have nothing to sync.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS)
        Fail(MessageId::FileWriteFailed, "Cannot flush", target, errno);
    if (::close(fd.Release()) != 0) Fail(MessageId::FileWriteFailed, "Cannot close", target, errno);
}

void RefuseReadOnly(const std::string& target, const struct stat& st) {
    // No write bit at all: the owner protected the file, also against a save as root.
    if ((st.st_mode & 0222) == 0)
        throw FileError({MessageId::FileReadOnly, {target}},
                        "Cannot replace \"" + ShownPath(target) + "\": the file is read-only");
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(MessageId::FileReplaceFailed, "Cannot replace", target, errno);
}

// Removes a temporary file that a killed save of the same target left behind. A save that is
// still running holds a lock on its temporary file, so its file is never taken.
void RemoveStaleTemporary(int dir, const std::string& name) {
    UniqueFd fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
    struct stat opened {
    }, named{};
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
    if (::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) ::unlinkat(dir, name.c_str(), 0);
}

// The new file, being written beside the target.
struct Temporary {
    UniqueFd fd;
    std::string name;  // empty while unnamed
    bool unnamed = false;
};

Temporary CreateTemporary(int dir, const std::string& folder, const std::string& preferredName, TemporaryKind kind) {
    Temporary t;
    if (kind == TemporaryKind::UnnamedWherePossible) {
        t.fd = UniqueFd(::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (t.fd.valid()) {
            t.unnamed = true;
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
            Fail(MessageId::TemporaryFileFailed, "Cannot create a temporary file in", folder, errno);
        }
    }
    for (int attempt = 0; !t.fd.valid(); ++attempt) {
        if (attempt == 100) Fail(MessageId::TemporaryFileFailed, "Cannot create a temporary file in", folder, EEXIST);
        t.name = attempt == 0 ? preferredName : RandomTemporaryName();
        t.fd = UniqueFd(::openat(dir, t.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600));
        if (!t.fd.valid() && errno != EEXIST)
            Fail(MessageId::TemporaryFileFailed, "Cannot create a temporary file in", folder, errno);
    }
    // Marks the file as in use for RemoveStaleTemporary of other saves.
    ::flock(t.fd.get(), LOCK_EX);
    return t;
}

// Gives the unnamed file a name in the folder; false when the system cannot (no /proc).
bool LinkTemporary(int dir, Temporary& t, const std::string& preferredName) {
    const std::string self = "/proc/self/fd/" + std::to_string(t.fd.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        t.name = attempt == 0 ? preferredName : RandomTemporaryName();
        if (::linkat(AT_FDCWD, self.c_str(), dir, t.name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    t.name.clear();
    return false;
}

// The old file's owner and group where the process may set them, then its mode (a new file:
// 0666 less the umask). Only now may the content become readable to others.
void TakeOwnerAndMode(int fd, const struct stat* old, const std::string& folder) {
    mode_t mode = 0666 & ~CurrentUmask();
    if (old != nullptr) {
        mode = old->st_mode & 07777;
        if (::fchown(fd, old->st_uid, old->st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0) {
            mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);  // never set-id for an owner it did not have
        }
    }
    if (::fchmod(fd, mode) != 0)
        Fail(MessageId::PermissionsNotSet, "Cannot set the permissions of a new file in", folder, errno);
}

void WriteTemporary(Temporary& t, std::span<const std::uint8_t> data, const struct stat* old,
                    const std::string& folder) {
    const std::string shown = folder + "/" + (t.unnamed ? std::string("(temporary file)") : t.name);
    WriteAll(t.fd.get(), data, shown);
    if (::fsync(t.fd.get()) != 0) Fail(MessageId::FileWriteFailed, "Cannot flush", shown, errno);
    TakeOwnerAndMode(t.fd.get(), old, folder);
}

// Replaces the target through a temporary file; the caller has checked the old file.
bool SaveReplacing(const std::string& target, const struct stat* old, std::span<const std::uint8_t> data,
                   TemporaryKind kind) {
    const std::string folder = FolderOf(target);
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) Fail(MessageId::FolderOpenFailed, "Cannot open the folder", folder, errno);
    const std::string preferred = TemporaryNameFor(target);
    RemoveStaleTemporary(dir.get(), preferred);

    Temporary t = CreateTemporary(dir.get(), folder, preferred, kind);
    try {
        WriteTemporary(t, data, old, folder);
        if (t.unnamed && !LinkTemporary(dir.get(), t, preferred)) return false;
        if (::renameat(dir.get(), t.name.c_str(), dir.get(), NameOf(target).c_str()) != 0) {
            Fail(MessageId::FileReplaceFailed, "Cannot replace", target, errno);
        }
    } catch (...) {
        if (!t.name.empty()) ::unlinkat(dir.get(), t.name.c_str(), 0);
        throw;
    }
    ::fsync(dir.get());
    return true;
}

}  // namespace

std::string TemporaryNameFor(const std::string& target) {
    std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
    for (unsigned char c : NameOf(target)) hash = (hash ^ c) * 0x100000001b3ull;
    return std::string(kTemporaryPrefix) + Hex16(hash) + std::string(kTemporarySuffix);
}

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> data, TemporaryKind temporary) {
    if (path.empty() || path.back() == '/')
        throw FileError({MessageId::FileNotAName, {path}}, "\"" + ShownPath(path) + "\" does not name a file");
    const std::string target = ResolveTarget(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) Fail(MessageId::FileWriteFailed, "Cannot write", target, errno);
    if (exists && S_ISDIR(st.st_mode)) {
        throw FileError({MessageId::FileIsFolder, {target}}, "\"" + ShownPath(target) + "\" is a folder, not a file");
    }
    if (exists && !S_ISREG(st.st_mode)) return WriteIntoNode(target, data);
    if (exists) RefuseReadOnly(target, st);
    if (!SaveReplacing(target, exists ? &st : nullptr, data, temporary)) {
        SaveReplacing(target, exists ? &st : nullptr, data, TemporaryKind::Named);
    }
}

}  // namespace kelvo
