#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/old_import_note.h"
#include "support/bytes.h"
#include "support/file_io.h"

namespace kelvo {

class Prompter;

inline constexpr std::string_view kOldImportAlarmList = "CAlarmList";
inline constexpr std::string_view kOldImportScreen = "CMainView";

// A converted dynamic text keeps this many of the old one's states.
inline constexpr std::size_t kOldImportKeptStates = 32;

// Old projects are smaller still than project files; a file past this is not read at all.
inline constexpr ReadLimit kOldProjectLimit{16u << 20, "an old project"};

// What a conversion carried over from an old project.
struct OldImportSummary {
    struct ClassCount {
        std::string_view className;
        std::size_t count = 0;
    };

    std::uint8_t protocol = 0;
    std::size_t screens = 0;
    // Every element class, in the order converted screens list them.
    std::array<ClassCount, 8> elements{};
    std::size_t alarmTexts = 0;
    // States of old dynamic texts past the kOldImportKeptStates that a converted dynamic text keeps,
    // in all; each dynamic text's share is also in a note.
    std::size_t droppedDynamicStates = 0;

    // Something of the old project that could not be carried over as it was.
    using Note = OldImportNote;
    // Elements left out (the rest of the project is converted), texts cut to their fields, key
    // numbers kept that the build refuses, states of dynamic texts left out; in the order of the
    // old file.
    std::vector<Note> notes;

    std::size_t ElementTotal() const;
};

struct ConvertedOldProject {
    Bytes project;  // a complete project file (format version 1)
    OldImportSummary summary;
};

// Converts the bytes of an old project file (".olp") into the bytes of a project file. The whole
// input is checked: a file that is not an old project, or whose header, screens, element records
// or alarm texts run past its end or are of unknown kinds, raises FormatError saying what and
// where. One element that the project file cannot carry (a damaged or too large bitmap, a
// position far off the canvas) is left out, and a text longer than its field is cut to it; each
// is listed in the summary's notes and the rest is converted.
ConvertedOldProject ConvertOldProject(std::span<const std::uint8_t> old);

// The file an import writes by default: beside the old file, same name, extension ".wsw".
std::string DefaultImportTarget(const std::string& oldPath);

enum class OldImportStatus { Imported, Cancelled, OpenFailed, IllegalFormat, WriteFailed };

struct OldImportOutcome {
    OldImportStatus status = OldImportStatus::Cancelled;
    std::string detail;  // what went wrong (English), empty on success
    OldImportSummary summary;

    bool ok() const { return status == OldImportStatus::Imported; }
};

// The import command's work on files: reads the old project at `oldPath` (opened by that path,
// whatever the current directory), converts it, asks `proceed` (the conversion dialog; no
// function means go ahead) and writes `newPath` atomically, so a failed import leaves no partial
// file and an existing file is only ever replaced by a complete one. Tells the user through
// `prompter`: "文件打开错误!", "文件格式非法!", the write error, or "旧工程导入成功!".
OldImportOutcome ImportOldProject(const std::string& oldPath, const std::string& newPath, Prompter& prompter,
                                  const std::function<bool()>& proceed = {});

}  // namespace kelvo
