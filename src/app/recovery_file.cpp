/*
 * Writes, reads and finds autosave recovery files. A record is the magic bytes, then a 32-bit
 * little-endian length and the original path, then a length and the project bytes, then an
 * optional tagged disk stamp. DecodeRecovery accepts exactly that layout with nothing after it.
 * File names carry the writing process's id, so LeftRecoveryFiles can skip files whose process
 * still runs and return the rest newest first. Writing creates the folder first and then replaces
 * the file through WriteFileAtomically.
 */
#include "app/recovery_file.h"

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>

#include "support/format_error.h"

namespace kelvo {
namespace {

constexpr std::string_view kMagic = "KVRECOV1";
constexpr std::string_view kPrefix = "autosave-";
constexpr std::string_view kSuffix = ".kvr";
// The disk stamp follows the project under this tag; older files end with the project.
constexpr std::string_view kStampTag = "STMP";
// An original path longer than any the system accepts marks a damaged file.
constexpr std::uint32_t kMaxPathBytes = 4096;

// The process id a recovery file name carries; 0 when the name is not one of ours.
pid_t PidOfName(const std::string& name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return 0;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - kSuffix.size();
    pid_t pid = 0;
    // from_chars must consume every byte between prefix and suffix, so "autosave-12x.kvr" and
    // "autosave-.kvr" give 0. An id that overflows pid_t, is zero or is negative gives 0 as well.
    const auto [end, ec] = std::from_chars(first, last, pid);
    return ec == std::errc() && end == last && pid > 0 ? pid : 0;
}

// The low 32 bits go first, so the value is little-endian like the other fields; ReadU64 reads the
// halves back in the same order.
void WriteU64(ByteWriter& w, std::uint64_t v) {
    w.U32LE(static_cast<std::uint32_t>(v));
    w.U32LE(static_cast<std::uint32_t>(v >> 32));
}

std::uint64_t ReadU64(ByteReader& r) {
    // The low half is read in its own statement so it is taken before the high half; inside one
    // expression the order of the two reads would be unspecified.
    const std::uint64_t low = r.U32LE();
    return low | (static_cast<std::uint64_t>(r.U32LE()) << 32);
}

void WriteStamp(ByteWriter& w, const FileStamp& stamp) {
    w.Raw(kStampTag);
    w.U8(stamp.exists ? 1 : 0);
    WriteU64(w, stamp.size);
    // The signed nanosecond time is stored as its raw bits and cast back on reading, so negative
    // times read back unchanged.
    WriteU64(w, static_cast<std::uint64_t>(stamp.modifiedNs));
    WriteU64(w, stamp.hash);
}

FileStamp ReadStamp(ByteReader& r) {
    // Any bytes after the project must begin with the tag; other bytes mean damage rather than an
    // older file without a stamp.
    if (r.remaining() < kStampTag.size() || r.String(kStampTag.size()) != kStampTag) {
        throw FormatError("recovery file: unexpected bytes after the project");
    }
    FileStamp stamp;
    const std::uint8_t exists = r.U8();
    // Only 0 and 1 are valid for the exists flag.
    if (exists > 1) throw FormatError("recovery file: the disk stamp is damaged");
    stamp.exists = exists == 1;
    stamp.size = ReadU64(r);
    stamp.modifiedNs = static_cast<std::int64_t>(ReadU64(r));
    stamp.hash = ReadU64(r);
    return stamp;
}

}  // namespace

std::filesystem::path RecoveryFolder(const std::filesystem::path& userDataDirectory) {
    return userDataDirectory / "recovery";
}

std::filesystem::path RecoveryFileFor(const std::filesystem::path& folder, pid_t pid) {
    return folder / (std::string(kPrefix) + std::to_string(pid) + std::string(kSuffix));
}

Bytes EncodeRecovery(const RecoveryRecord& record) {
    Bytes out;
    ByteWriter w(out);
    w.Raw(kMagic);
    // Each length comes before its bytes, so decoding knows where the path ends and the project
    // begins.
    w.U32LE(static_cast<std::uint32_t>(record.originalPath.size()));
    w.Raw(record.originalPath);
    w.U32LE(static_cast<std::uint32_t>(record.project.size()));
    w.Raw(record.project);
    // Without a stamp the record ends right after the project, the same shape as files from older
    // editors.
    if (record.diskStamp) WriteStamp(w, *record.diskStamp);
    return out;
}

RecoveryRecord DecodeRecovery(std::span<const std::uint8_t> data) {
    ByteReader r(data);
    if (r.remaining() < kMagic.size() || r.String(kMagic.size()) != kMagic) {
        throw FormatError("not a recovery file");
    }
    RecoveryRecord record;
    const std::uint32_t pathBytes = r.U32LE();
    // The bound is checked before the path is read, so a damaged length is reported as a too-long
    // path.
    if (pathBytes > kMaxPathBytes) throw FormatError("recovery file: the original path is too long");
    record.originalPath = r.String(pathBytes);
    const std::uint32_t projectBytes = r.U32LE();
    r.Require(projectBytes, "the project");
    const auto project = r.Raw(projectBytes);
    record.project.assign(project.begin(), project.end());
    // Whatever follows the project is read as a stamp; anything after the stamp is an error.
    if (!r.AtEnd()) record.diskStamp = ReadStamp(r);
    if (!r.AtEnd()) throw FormatError("recovery file: unexpected bytes after the disk stamp");
    return record;
}

void WriteRecoveryFile(const std::filesystem::path& file, const RecoveryRecord& record) {
    std::error_code ec;
    // Failure is collected in ec rather than thrown, so it can be reported as a FileError carrying
    // the folder and the error number.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        throw FileError({MessageId::FolderCreateFailed, {file.parent_path().string(), std::to_string(ec.value())}},
                        "cannot create " + file.parent_path().string() + ": " + ec.message());
    }
    WriteFileAtomically(file.string(), EncodeRecovery(record));
}

RecoveryRecord ReadRecoveryFile(const std::filesystem::path& file) {
    const Bytes bytes = ReadFileBytes(file.string(), kRecoveryReadLimit);
    try {
        return DecodeRecovery(bytes);
    } catch (const FormatError& e) {
        throw FormatError(file.string() + ": " + e.what(), {MessageId::RecoveryDamaged, {file.string()}});
    }
}

void RemoveRecoveryFile(const std::filesystem::path& file) noexcept {
    std::error_code ec;
    // The error code absorbs every failure, including a file already gone, which keeps the
    // noexcept promise.
    std::filesystem::remove(file, ec);
}

// Signal 0 only probes the process: success, or EPERM (it exists but belongs to someone else),
// means alive; any other error means gone.
bool SystemProcessAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::vector<std::filesystem::path> LeftRecoveryFiles(const std::filesystem::path& folder, pid_t ownPid,
                                                     const ProcessAlive& alive) {
    struct Found {
        std::filesystem::path path;
        std::filesystem::file_time_type time;
    };
    std::vector<Found> found;
    std::error_code ec;
    // A missing or unreadable folder sets ec and leaves the loop empty, so no files are returned.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code entryError;
        // An entry whose type cannot be read is skipped.
        if (!entry.is_regular_file(entryError)) continue;
        const pid_t pid = PidOfName(entry.path().filename().string());
        // Names not in the autosave form, this process's own file and files of running processes
        // are never offered.
        if (pid == 0 || pid == ownPid || alive(pid)) continue;
        // When the time cannot be read, last_write_time gives file_time_type::min(), so that file
        // sorts last.
        found.push_back({entry.path(), entry.last_write_time(entryError)});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.time > b.time; });
    std::vector<std::filesystem::path> paths;
    for (Found& f : found) paths.push_back(std::move(f.path));
    return paths;
}

}  // namespace kelvo
