#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/bytes.h"
#include "support/failure.h"

namespace kelvo {

// Raised when a file cannot be read or written; the text names the file and the system's reason,
// the failure says the same by id.
class FileError : public std::runtime_error {
public:
    FileError(Failure failure, const std::string& what) : std::runtime_error(what), failure_(std::move(failure)) {}
    const Failure& failure() const { return failure_; }

private:
    Failure failure_;
};

// The most a reader takes from one file, and what it calls such a file in its message.
struct ReadLimit {
    std::uint64_t maxBytes;
    std::string_view kind;  // "a project file", "a download image", …
};

// Nothing this program reads comes near this; readers with a tighter bound pass their own.
inline constexpr ReadLimit kAnyDataFile{64u << 20, "a data file"};

// Reads a whole file, refusing one larger than `limit` before allocating for it; a device or a
// pipe without a size is read only up to the limit.
Bytes ReadFileBytes(const std::string& path, ReadLimit limit = kAnyDataFile);

// Reads the first bytes of a file into `head` (as many as fit), after the same checks as
// ReadFileBytes: a folder and a file larger than `limit` are refused. Returns how many were read.
std::size_t ReadFileHead(const std::string& path, std::span<std::uint8_t> head, ReadLimit limit);

// How the writer makes its temporary file. Unnamed: with O_TMPFILE, falling back to a named one
// where the filesystem has no such files; Named: always named (for tests of that path).
enum class TemporaryKind { UnnamedWherePossible, Named };

// The one safe writer. An existing target that is not a regular file (a device, a FIFO) is written
// into directly. Otherwise `path` is replaced only once the new content is complete on disk: the
// new bytes go to a temporary file beside the real target (a symbolic link is followed), created
// with mode 0600 and a short name of fixed length, synced, given the old file's owner, group and
// mode (a new file: 0666 less the umask), then renamed over the target, and the folder is synced.
// A target without any write permission, or one the process may not write, is refused. On failure
// the old file is left as it was and the temporary file is removed. Hard links to the old file
// keep the old content.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                         TemporaryKind temporary = TemporaryKind::UnnamedWherePossible);

// The temporary name a save of `target` links its new file under: fixed in length, the same for
// every save of that target, so a later save can remove one left by a killed save.
std::string TemporaryNameFor(const std::string& target);

}  // namespace kelvo
