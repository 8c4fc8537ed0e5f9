#pragma once
#include <cstdint>
#include <string>

namespace kelvo {

// What a file looked like when it was read or written: enough to tell later whether another
// program has replaced its content since.
struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // last modification, nanoseconds since the epoch
    std::uint64_t hash = 0;       // FNV-1a of the content
    bool operator==(const FileStamp&) const = default;
};

// How a file compares with the stamp taken when it was read.
enum class DiskChange {
    Unchanged,  // same size, time and content
    Touched,    // only the time differs: the content is what was read
    Changed,    // the content differs
    Removed,    // the file is gone
    Created,    // there was no file, now there is one
};

// The file's stamp; a file that cannot be read counts as missing. Reads at most `maxBytes` for
// the hash (a larger file gets a hash of its first bytes; its size tells it apart anyway).
FileStamp StampFile(const std::string& path, std::uint64_t maxBytes = 64u << 20);

// Compares a stamp taken later with the one taken when the file was read.
DiskChange CompareStamps(const FileStamp& read, const FileStamp& now);

// True when a save must ask before replacing what is on disk: another program wrote the file.
inline bool ReplacingNeedsQuestion(DiskChange change) {
    return change == DiskChange::Changed || change == DiskChange::Created;
}

}  // namespace kelvo
