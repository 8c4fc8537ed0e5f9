#pragma once
// Autosave and recovery: while a modified project is open, the editor keeps its bytes and its
// original path in a recovery file of its own in the per-user data folder. A clean save or exit
// removes the file, so one left behind by a process that is no longer running marks an unclean
// end, and the next start offers to restore it.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/bytes.h"
#include "support/file_io.h"
#include "support/file_stamp.h"

namespace kelvo {

struct RecoveryRecord {
    std::string originalPath;  // empty for a project never saved
    Bytes project;             // the project file's bytes
    // The original file as the editor last read or saved it, so that a save after the restore
    // still notices another program's write; none in files of older editors.
    std::optional<FileStamp> diskStamp;
};

// A recovery file is never larger than a project file plus its header.
inline constexpr ReadLimit kRecoveryReadLimit{64u << 20, "a recovery file"};

// The folder of recovery files inside the per-user data folder.
std::filesystem::path RecoveryFolder(const std::filesystem::path& userDataDirectory);
// The recovery file of the editor running as `pid`; each editor keeps its own.
std::filesystem::path RecoveryFileFor(const std::filesystem::path& folder, pid_t pid);

Bytes EncodeRecovery(const RecoveryRecord& record);
// FormatError when the bytes are not a complete recovery record.
RecoveryRecord DecodeRecovery(std::span<const std::uint8_t> data);

// Creates the folder when missing and replaces the file atomically; FileError on failure.
void WriteRecoveryFile(const std::filesystem::path& file, const RecoveryRecord& record);
// FileError when unreadable, FormatError when damaged.
RecoveryRecord ReadRecoveryFile(const std::filesystem::path& file);
// Nothing happens when the file is already gone.
void RemoveRecoveryFile(const std::filesystem::path& file) noexcept;

// Whether a process of that id is still running; injectable for tests.
using ProcessAlive = std::function<bool(pid_t)>;
bool SystemProcessAlive(pid_t pid);

// The recovery files left by editors that ended without removing theirs, newest first. Files of
// running editors (another window open now) are not offered.
std::vector<std::filesystem::path> LeftRecoveryFiles(const std::filesystem::path& folder, pid_t ownPid,
                                                     const ProcessAlive& alive = SystemProcessAlive);

}  // namespace kelvo
