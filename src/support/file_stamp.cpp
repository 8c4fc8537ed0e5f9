/*
 * Takes a stamp of a file and compares two stamps. StampFile opens the file without blocking,
 * accepts only a regular file, hashes at most `maxBytes` of content with 64-bit FNV-1a, and
 * records the size and modification time from fstat. Any failure returns the default stamp, whose
 * exists is false, so an unreadable file reads as missing. CompareStamps compares a stamp taken
 * when the file was read with a later one.
 */
#include "support/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "support/unique_fd.h"

namespace kelvo {
namespace {

// The 64-bit FNV offset basis and prime.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// Hashes up to `maxBytes`; false when a read fails.
bool HashContent(int fd, std::uint64_t maxBytes, std::uint64_t& hash) {
    hash = kFnvOffset;
    std::uint64_t done = 0;
    unsigned char buffer[65536];
    while (done < maxBytes) {
        const std::uint64_t want = maxBytes - done < sizeof buffer ? maxBytes - done : sizeof buffer;
        const ssize_t n = ::read(fd, buffer, static_cast<std::size_t>(want));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        // FNV-1a step: xor the byte, then multiply; unsigned arithmetic wraps modulo 2^64.
        for (ssize_t i = 0; i < n; ++i) hash = (hash ^ buffer[i]) * kFnvPrime;
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}

}  // namespace

FileStamp StampFile(const std::string& path, std::uint64_t maxBytes) {
    FileStamp stamp;
    // O_NONBLOCK keeps opening a FIFO from waiting for a writer; the S_ISREG check below then
    // refuses it.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) return stamp;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return stamp;
    if (!HashContent(fd.get(), maxBytes, stamp.hash)) return stamp;
    stamp.exists = true;
    // The size comes from fstat, not from the bytes hashed, so a file larger than maxBytes still
    // differs by size.
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    // For example, 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

// Existence is compared first, then content, then time. Both missing is Unchanged. A different
// size or hash is Changed even when the time matches, and the same content with another time is
// Touched.
DiskChange CompareStamps(const FileStamp& read, const FileStamp& now) {
    if (read.exists != now.exists) return now.exists ? DiskChange::Created : DiskChange::Removed;
    if (!now.exists) return DiskChange::Unchanged;
    if (read.size != now.size || read.hash != now.hash) return DiskChange::Changed;
    return read.modifiedNs == now.modifiedNs ? DiskChange::Unchanged : DiskChange::Touched;
}

}  // namespace kelvo
