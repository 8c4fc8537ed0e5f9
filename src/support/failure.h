#pragma once
#include <string>
#include <vector>

namespace kelvo {

// Every failure of the core that can reach a user, by a stable id with its arguments. The
// command-line tool prints the English text each error carries; the editor shows the Chinese
// text of the id (its one table lives in the editor). Arguments are plain strings in the order
// given here; "errno" is the system's error number in decimal, which the editor names.
enum class MessageId {
    // Reading and writing files (the reader of outside bytes, the one safe writer).
    FileOpenFailed,       // path, errno
    FileReadFailed,       // path, errno
    FileIsFolder,         // path
    FileTooLarge,         // path, limit in bytes
    FileEmpty,            // path
    FileNotAName,         // path
    FileTooManyLinks,     // path
    FileWriteFailed,      // path, errno
    FileReadOnly,         // path
    FileReplaceFailed,    // path, errno
    TemporaryFileFailed,  // folder, errno
    FolderOpenFailed,     // folder, errno
    FolderCreateFailed,   // folder, errno
    PermissionsNotSet,    // folder, errno
    // Project files.
    ProjectNotKelvo,         // path
    ProjectVersionMismatch,  // path
    ProjectFormatMarker,     // path, marker
    ProjectNoScreen,         // path
    ProjectDamaged,          // path
    // Pasting an element.
    PasteTooLarge,  // limit in bytes
    PasteNotAnElement,
    PasteDamaged,          // protocol copied from
    PasteLargerThanPanel,  // width, height, panel width, panel height (dots)
    // Old projects and recovery files.
    OldImportNotOld,      // path
    OldImportOntoItself,  // path
    RecoveryDamaged,      // path
    // Data files and download images. The file comes first; readers of bytes leave it out and
    // the caller that knows the file puts it in front (NamingFile).
    DriverFileEmpty,      // path
    DriverFileShort,      // path, records announced, bytes held
    SettingsFileTooLong,  // path, bytes held
    ProfileNotText,       // path
    ImageDamaged,
    // Bytes of the wrong form where no reader named its own id.
    DataDamaged,
};

struct Failure {
    MessageId id = MessageId::DataDamaged;
    std::vector<std::string> args;
    bool operator==(const Failure&) const = default;
};

// `failure` with the file it came from put first, for the caller of a reader of bytes.
inline Failure NamingFile(Failure failure, const std::string& path) {
    failure.args.insert(failure.args.begin(), path);
    return failure;
}

// Every id with the number of its arguments, for the editor's table and its test.
struct MessageIdInfo {
    MessageId id;
    int argumentCount;
};
inline constexpr MessageIdInfo kMessageIds[] = {
    {MessageId::FileOpenFailed, 2},
    {MessageId::FileReadFailed, 2},
    {MessageId::FileIsFolder, 1},
    {MessageId::FileTooLarge, 2},
    {MessageId::FileEmpty, 1},
    {MessageId::FileNotAName, 1},
    {MessageId::FileTooManyLinks, 1},
    {MessageId::FileWriteFailed, 2},
    {MessageId::FileReadOnly, 1},
    {MessageId::FileReplaceFailed, 2},
    {MessageId::TemporaryFileFailed, 2},
    {MessageId::FolderOpenFailed, 2},
    {MessageId::FolderCreateFailed, 2},
    {MessageId::PermissionsNotSet, 2},
    {MessageId::ProjectNotKelvo, 1},
    {MessageId::ProjectVersionMismatch, 1},
    {MessageId::ProjectFormatMarker, 2},
    {MessageId::ProjectNoScreen, 1},
    {MessageId::ProjectDamaged, 1},
    {MessageId::PasteTooLarge, 1},
    {MessageId::PasteNotAnElement, 0},
    {MessageId::PasteDamaged, 1},
    {MessageId::PasteLargerThanPanel, 4},
    {MessageId::OldImportNotOld, 1},
    {MessageId::OldImportOntoItself, 1},
    {MessageId::RecoveryDamaged, 1},
    {MessageId::DriverFileEmpty, 1},
    {MessageId::DriverFileShort, 3},
    {MessageId::SettingsFileTooLong, 2},
    {MessageId::ProfileNotText, 1},
    {MessageId::ImageDamaged, 0},
    {MessageId::DataDamaged, 0},
};

}  // namespace kelvo
