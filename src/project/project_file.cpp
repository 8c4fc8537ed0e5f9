/*
 * Reads and writes the project file. It holds a header of a lead byte, a five-byte magic, the
 * format version, the format marker, the panel and communication settings and 98 reserved bytes,
 * then the counted screens as stored objects, then the alarm list. Writing always uses format
 * version 13; reading takes version 1 and versions from 10 on. Objects are created through a
 * factory that looks up the protocol the header set, so the header must be read before the
 * screens. PreCheckProjectFile looks only at the first eight bytes, while LoadProjectFile and
 * SaveProjectFile turn errors into texts and ids.
 */
#include "project/project_file.h"

#include <cstring>
#include <fstream>

#include "elements/element_registry.h"
#include "support/archive.h"
#include "support/file_io.h"
#include "support/format_error.h"
#include "support/prompter.h"
#include "support/terminal_text.h"

namespace kelvo {
namespace {

constexpr std::uint8_t kLeadByte = 0x08;
constexpr char kMagic[] = "ggwww";
constexpr char kAltMagic[] = "Pelto";
constexpr std::size_t kMagicSize = 5;
constexpr int kHeaderReserved = 98;
constexpr std::size_t kMinObjectSize = 2;

// Each byte may match either magic at its position, so both spellings are accepted on reading,
// while only kMagic is written.
bool MagicMatches(const std::uint8_t* magic) {
    for (std::size_t i = 0; i < kMagicSize; ++i) {
        if (magic[i] != static_cast<std::uint8_t>(kMagic[i]) && magic[i] != static_cast<std::uint8_t>(kAltMagic[i])) {
            return false;
        }
    }
    return true;
}

// Objects are created with the defaults of the protocol the header named.
ClassFactory StoredObjectFactory(const CProject& project) {
    // The lambda holds a reference to the project and reads `protocol` at each creation, so the
    // project must outlive the reader and the header must be read first.
    return [&project](std::string_view className) -> std::unique_ptr<CObject> {
        if (className == "CMainView") return std::make_unique<CMainView>();
        return CreateElement(className, project.protocol);
    };
}

void WriteHeader(ArchiveWriter& ar, const CProject& p) {
    ar.U8(kLeadByte);
    ar.Raw(std::span(reinterpret_cast<const std::uint8_t*>(kMagic), kMagicSize));
    // The writer knows only the newest record layout.
    ar.U8(CProject::kFormatVersion);
    ar.U8(p.formatMarker);
    ar.U16(p.currentScreenIndex);
    ar.U8(p.protocol);
    ar.U16(p.panel.password);
    ar.U16(p.panel.initialScreen);
    ar.U8(p.panel.plcStation);
    ar.U16(p.panel.controlRegisterAddress);
    ar.U8(p.panel.controlRegisterArea);
    ar.U16(p.panel.screenSaverScreen);
    ar.U8(p.panel.screenSaverDelay);
    ar.U8(p.panel.panelFlags);
    ar.U8(p.comm.baudIndex);
    ar.U8(p.comm.dataBitsIndex);
    ar.U8(p.comm.stopBitsIndex);
    ar.U8(p.comm.parityIndex);
    ar.U8(p.comm.commStation);
    ar.U8(p.comm.protocolSubCode);
    ar.U8(p.panel.screenSaverAction);
    ar.U8(p.comm.commOption);
    ar.U16(p.comm.replyTimeout);
    // The reserved block keeps the header's size fixed; ReadHeader skips the same 98 bytes.
    ar.Zeros(kHeaderReserved);
}

// Fields 5 to 16, common to every layout that has settings.
void ReadSettingsUpToDataBits(ArchiveReader& ar, CProject& p) {
    p.currentScreenIndex = ar.U16();
    p.protocol = ar.U8();
    p.panel.password = ar.U16();
    p.panel.initialScreen = ar.U16();
    p.panel.plcStation = ar.U8();
    p.panel.controlRegisterAddress = ar.U16();
    p.panel.controlRegisterArea = ar.U8();
    p.panel.screenSaverScreen = ar.U16();
    p.panel.screenSaverDelay = ar.U8();
    p.panel.panelFlags = ar.U8();
    p.comm.baudIndex = ar.U8();
    p.comm.dataBitsIndex = ar.U8();
}

// Fields 18 to 21.
void ReadParityToSaverAction(ArchiveReader& ar, CProject& p) {
    p.comm.parityIndex = ar.U8();
    p.comm.commStation = ar.U8();
    p.comm.protocolSubCode = ar.U8();
    p.panel.screenSaverAction = ar.U8();
}

// Versions 10 and up store stop bits and the option byte in their own fields, and version 12 and
// up add the reply timeout. Any other version reads no settings here and keeps the defaults.
void ReadSettings(ArchiveReader& ar, CProject& p, int version) {
    if (version >= 10) {
        ReadSettingsUpToDataBits(ar, p);
        p.comm.stopBitsIndex = ar.U8();
        ReadParityToSaverAction(ar, p);
        p.comm.commOption = ar.U8();
        if (version >= 12) p.comm.replyTimeout = ar.U16();
    } else if (version == 1) {
        ReadSettingsUpToDataBits(ar, p);
        const std::uint8_t b = ar.U8();
        // In version 1 this byte is either the stop bits or, at 0x80 and above, a sign that an
        // option byte follows: 0x81 gives stop bits index 1 and reads commOption after the saver
        // action.
        p.comm.stopBitsIndex = b < 0x80 ? b : 1;
        ReadParityToSaverAction(ar, p);
        if (b >= 0x80) p.comm.commOption = ar.U8();
    }
}

void ReadHeader(ArchiveReader& ar, CProject& p) {
    const std::uint8_t lead = ar.U8();
    auto magic = ar.Raw(kMagicSize);
    if (lead != kLeadByte || !MagicMatches(magic.data())) {
        throw FormatError("this is not a Kelvo project file", {MessageId::ProjectNotKelvo, {}});
    }
    p.formatVersion = ar.U8();
    p.formatMarker = ar.U8();
    if (p.formatMarker != 1) {
        throw FormatError("the file's format marker is " + std::to_string(p.formatMarker),
                          {MessageId::ProjectFormatMarker, {std::to_string(p.formatMarker)}});
    }
    ar.setFormatVersion(p.formatVersion);
    ReadSettings(ar, p, p.formatVersion);
    // Applied before the screens are read, so the profile's effects on the settings are in place
    // first; it also replaces the sub code just read with the profile's.
    p.ApplyProfile();
    ar.Skip(kHeaderReserved);
}

void ReadScreens(ArchiveReader& ar, CProject& p) {
    // A count of zero gets through here and is refused below once no screen was read.
    const std::uint32_t count = ar.Count(kMinObjectSize);
    for (std::uint32_t i = 0; i < count; ++i) p.screens.push_back(ar.ObjectOf<CMainView>("screen"));
    if (p.screens.empty()) throw FormatError("the project holds no screen", {MessageId::ProjectNoScreen, {}});
    // An index past the list falls back to the first screen instead of failing the load.
    if (p.currentScreenIndex >= p.screens.size()) p.currentScreenIndex = 0;
}

}  // namespace

ProjectCheck PreCheckProjectFile(const std::string& path) {
    const auto fail = [&path](MessageId id, const std::string& what) {
        return ProjectCheck{false, {id, {path}}, "\"" + ShownPath(path) + "\" " + what};
    };
    // Lead byte, five magic bytes, format version and format marker, so the marker is head[7].
    std::uint8_t head[1 + kMagicSize + 2] = {};
    std::size_t got = 0;
    try {
        // Errors from opening, reading or the size limit come back as FileError and are passed on
        // with their own id.
        got = ReadFileHead(path, head, kProjectFileLimit);
    } catch (const FileError& e) {
        return {false, e.failure(), e.what()};
    }
    if (got == 0) return fail(MessageId::FileEmpty, "is empty");
    if (got >= 1 + kMagicSize && head[0] == kLeadByte && MagicMatches(head + 1)) {
        // A matching magic with a short head or a marker other than 1 is reported as a version
        // mismatch rather than as a foreign file.
        if (got == sizeof head && head[1 + kMagicSize + 1] == 1) return {true, {}, {}};
        return fail(MessageId::ProjectVersionMismatch, "was written by another version of the software");
    }
    return fail(MessageId::ProjectNotKelvo, "is not a Kelvo project file");
}

bool CheckProjectFile(const std::string& path, Prompter& prompter) {
    const ProjectCheck check = PreCheckProjectFile(path);
    if (!check.ok) prompter.Fail(check.failure, check.error);
    return check.ok;
}

Bytes WriteProject(const CProject& project) {
    ArchiveWriter ar;
    WriteHeader(ar, project);
    // A count and then each screen in list order, the order ReadScreens rebuilds.
    ar.Count(static_cast<std::uint32_t>(project.screens.size()));
    for (const auto& screen : project.screens) ar.Object(*screen);
    project.alarmList.Store(ar);
    return ar.Take();
}

std::unique_ptr<CProject> ReadProject(std::span<const std::uint8_t> data) {
    auto project = std::make_unique<CProject>();
    // The factory refers to `*project`, which is owned here for as long as the reader is used.
    ArchiveReader ar(data, StoredObjectFactory(*project));
    ReadHeader(ar, *project);
    ReadScreens(ar, *project);
    project->alarmList.Load(ar);
    project->projectOpen = true;
    return project;
}

std::unique_ptr<CProject> CopyProject(const CProject& project) {
    auto copy = ReadProject(WriteProject(project));
    // A round trip yields format version 13, may reset an out-of-range current index, and always
    // marks the copy open; these three are taken back from the source.
    copy->formatVersion = project.formatVersion;
    copy->currentScreenIndex = project.currentScreenIndex;
    copy->projectOpen = project.projectOpen;
    return copy;
}

ProjectLoad LoadProjectFile(const std::string& path) {
    ProjectLoad result;
    try {
        const Bytes data = ReadFileBytes(path, kProjectFileLimit);
        // An empty file is raised as a FormatError so that it gets the message naming this file.
        if (data.empty()) throw FormatError("the file is empty", {MessageId::FileEmpty, {}});
        result.project = ReadProject(data);
    } catch (const FileError& e) {
        result.error = e.what();
        result.failure = e.failure();
    } catch (const FormatError& e) {
        result.error = "The project file \"" + ShownPath(path) + "\" cannot be read: " + e.what();
        // The reader's own id, or damage; either way naming this file first.
        result.failure = {e.generic() ? MessageId::ProjectDamaged : e.failure().id, {path}};
        if (!e.generic())
            result.failure.args.insert(result.failure.args.end(), e.failure().args.begin(), e.failure().args.end());
    }
    return result;
}

std::string SaveProjectFile(const std::string& path, CProject& project, Failure* failure) {
    try {
        WriteFileAtomically(path, WriteProject(project));
    } catch (const FileError& e) {
        if (failure) *failure = e.failure();
        return e.what();
    }
    // Set only after the write succeeded, since the file now holds the newest layout.
    project.formatVersion = CProject::kFormatVersion;
    return {};
}

}  // namespace kelvo
