#pragma once
#include <stdexcept>
#include <string>

#include "support/bytes.h"

namespace kelvo {

// Raised when a file cannot be read or written; the text names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what) : std::runtime_error(what) {}
};

Bytes ReadFileBytes(const std::string& path);

// Replaces `path` only once the new content is complete on disk: writes a temporary file beside
// the real target (a symbolic link is followed), syncs it, renames it over the target keeping the
// target's permission bits, and syncs the folder. On failure the old file is left as it was and
// the temporary file is removed.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> data);

}  // namespace kelvo
