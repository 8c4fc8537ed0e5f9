// The import command's file handling: read, convert, write atomically, tell the user.
#include <filesystem>
#include <system_error>

#include "project/old_import.h"
#include "support/file_io.h"
#include "support/format_error.h"
#include "support/prompter.h"
#include "support/terminal_text.h"

namespace kelvo {
namespace {

// These messages go to the user through the prompter. The English details go into the returned
// outcome.
constexpr std::string_view kOpenError = "文件打开错误!";
constexpr std::string_view kIllegalFormat = "文件格式非法!";
constexpr std::string_view kImported = "旧工程导入成功!";

// Leaves the summary empty; only a successful import fills it.
OldImportOutcome Failed(OldImportStatus status, std::string detail) {
    OldImportOutcome outcome;
    outcome.status = status;
    outcome.detail = std::move(detail);
    return outcome;
}

// Writing the new project over the old file would lose the old project.
bool IsSameFile(const std::string& a, const std::string& b) {
    // The error_code overload does not throw. If newPath does not exist yet, it sets `error`, and
    // the paths count as different.
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

std::string DefaultImportTarget(const std::string& oldPath) {
    // For example, "proj/a.old" becomes "proj/a.wsw"; a path with no extension has ".wsw" added.
    return std::filesystem::path(oldPath).replace_extension(".wsw").string();
}

OldImportOutcome ImportOldProject(const std::string& oldPath, const std::string& newPath, Prompter& prompter,
                                  const std::function<bool()>& proceed) {
    Bytes old;
    try {
        old = ReadFileBytes(oldPath, kOldProjectLimit);
    } catch (const FileError& e) {
        prompter.Message(kOpenError, "", MessageIcon::Error);
        return Failed(OldImportStatus::OpenFailed, e.what());
    }
    ConvertedOldProject converted;
    try {
        // The whole conversion happens in memory before anything is written, so a FormatError
        // leaves no new file behind.
        converted = ConvertOldProject(old);
    } catch (const FormatError& e) {
        prompter.Message(kIllegalFormat, "", MessageIcon::Error);
        return Failed(OldImportStatus::IllegalFormat, "\"" + ShownPath(oldPath) + "\": " + e.what());
    }
    // An empty `proceed` means go on. A cancel shows no message.
    if (proceed && !proceed()) return Failed(OldImportStatus::Cancelled, "the import was cancelled");
    // This check comes after the cancel check and before any write, so the old file is never
    // touched.
    if (IsSameFile(oldPath, newPath)) {
        const std::string detail =
            "\"" + ShownPath(newPath) + "\" is the old project itself; the new project needs another name";
        prompter.Fail({MessageId::OldImportOntoItself, {newPath}}, detail);
        return Failed(OldImportStatus::WriteFailed, detail);
    }
    try {
        WriteFileAtomically(newPath, converted.project);
    } catch (const FileError& e) {
        // A write failure is reported with the failure the FileError carries, not with a fixed
        // message.
        prompter.Fail(e.failure(), e.what());
        return Failed(OldImportStatus::WriteFailed, e.what());
    }
    prompter.Message(kImported, "", MessageIcon::Information);
    OldImportOutcome outcome;
    outcome.status = OldImportStatus::Imported;
    outcome.summary = converted.summary;
    return outcome;
}

}  // namespace kelvo
