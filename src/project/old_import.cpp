#include "project/old_import.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "project/old_import_alarms.h"
#include "project/old_import_elements.h"
#include "project/old_import_header.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

constexpr std::uint8_t kOldLeadByte = 3;
constexpr std::string_view kOldMagic = "OLP";
// Written after the alarm list, as files converted by the older editor end.
constexpr int kClosingZeros = 111;

constexpr std::size_t kScreenHeaderSize = 57;
constexpr std::size_t kScreenNumber = 0;
constexpr std::size_t kDescriptionLength = 2;
constexpr std::size_t kDescription = 5;
constexpr std::size_t kDescriptionCapacity = 40;  // the up-key target follows
constexpr std::size_t kUpTarget = 45;
constexpr std::size_t kDownTarget = 47;
constexpr std::size_t kElementCount = 53;
constexpr int kScreenReserved = 20;

// Objects that exist only to be written: the archive writer gives them their tags and numbers
// them as the reader will.
class WriteOnlyObject : public CObject {
public:
    void Load(ArchiveReader&) override { throw std::logic_error("a converted old record is never read"); }
};

// One converted element: its class's tag, then the new record made from the old one.
class ConvertedElement final : public WriteOnlyObject {
public:
    ConvertedElement(const OldElementKind& kind, const Bytes& record) : kind_(kind), record_(record) {}

    const char* ClassName() const override { return kind_.className.data(); }
    void Store(ArchiveWriter& ar) const override { ar.Raw(record_); }

private:
    const OldElementKind& kind_;
    const Bytes& record_;
};

// An old element converted into its new record, before the screen is written.
struct ReadyElement {
    std::size_t group = 0;
    Bytes record;
};

// One converted screen: its header fields, then its elements grouped by class.
class ConvertedScreen final : public WriteOnlyObject {
public:
    ConvertedScreen(const OldRecord& header, const std::string& description, const std::vector<ReadyElement>& elements)
        : header_(header), description_(description), elements_(elements) {}

    const char* ClassName() const override { return kOldImportScreen.data(); }

    void Store(ArchiveWriter& ar) const override {
        ar.U16(header_.U16(kScreenNumber));
        ar.String(description_);
        ar.U16(header_.U16(kUpTarget));
        ar.U16(header_.U16(kDownTarget));
        ar.Zeros(kScreenReserved);
        ar.Count(static_cast<std::uint32_t>(elements_.size()));
        for (const ReadyElement& e : elements_) ar.Object(ConvertedElement(OldElementKinds()[e.group], e.record));
    }

private:
    const OldRecord& header_;
    const std::string& description_;
    const std::vector<ReadyElement>& elements_;
};

void CheckOldMagic(std::span<const std::uint8_t> old) {
    const bool magic = old.size() > kOldMagic.size() && old[0] == kOldLeadByte &&
                       std::equal(kOldMagic.begin(), kOldMagic.end(), old.begin() + 1);
    if (!magic) throw FormatError("the file does not begin with 3 \"OLP\"; it is not an old project file");
}

OldImportSummary EmptySummary(std::uint8_t protocol) {
    OldImportSummary summary;
    summary.protocol = protocol;
    const auto kinds = OldElementKinds();
    for (std::size_t i = 0; i < kinds.size() && i < summary.elements.size(); ++i) {
        summary.elements[i].className = kinds[i].className;
    }
    return summary;
}

// Adds `changes` to the summary's notes, saying where they were made.
void AddNotes(OldImportSummary& summary, std::uint16_t screen, std::optional<ElementKind> kind,
              std::string_view className, std::vector<OldImportNote>& changes) {
    for (OldImportNote& note : changes) {
        if (note.change == OldImportChange::StatesLeftOut) summary.droppedDynamicStates += note.states;
        note.screen = screen;
        note.kind = kind;
        note.className = className;
        summary.notes.push_back(std::move(note));
    }
    changes.clear();
}

// The new record of one old element; nullopt, with a note, when the project file cannot carry it.
std::optional<Bytes> ConvertElement(const OldElement& e, std::uint8_t protocol, std::uint16_t screen,
                                    OldImportSummary& summary) {
    const OldElementKind& kind = OldElementKinds()[e.group];
    OldConversion conversion{protocol, {}};
    ArchiveWriter ar;
    try {
        WriteCommonPart(ar, kind.newKind, e.record);
        kind.convert(e.record, conversion, ar);
    } catch (const FormatError& error) {
        conversion.changes = {OldImportNote::LeftOut(error.what())};
        AddNotes(summary, screen, kind.newKind, kind.className, conversion.changes);
        return std::nullopt;
    }
    AddNotes(summary, screen, kind.newKind, kind.className, conversion.changes);
    return ar.Take();
}

// Cuts the screen's element records out of the file, starting at `at`, which it advances, and
// converts them.
std::vector<ReadyElement> TakeScreenElements(const OldRecord& file, const OldRecord& header, std::size_t& at,
                                             std::uint8_t protocol, OldImportSummary& summary) {
    std::vector<ReadyElement> elements;
    const std::size_t count = header.U16(kElementCount);
    const std::uint16_t number = header.U16(kScreenNumber);
    for (std::size_t i = 0; i < count; ++i) {
        const OldElement e =
            TakeOldElement(file, at, "element " + std::to_string(i + 1) + " of screen " + std::to_string(number));
        at += e.record.size();
        std::optional<Bytes> record = ConvertElement(e, protocol, number, summary);
        if (!record) continue;
        ++summary.elements[e.group].count;
        elements.push_back({e.group, std::move(*record)});
    }
    // The new screen lists its elements class by class, each class in the old order.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const ReadyElement& a, const ReadyElement& b) { return a.group < b.group; });
    return elements;
}

std::string ScreenDescription(const OldRecord& header, OldImportSummary& summary) {
    std::vector<OldImportNote> changes;
    std::string text = TextNotingCut(header, kDescriptionLength, kDescription, kDescriptionCapacity,
                                     {OldTextField::Description}, changes);
    AddNotes(summary, header.U16(kScreenNumber), std::nullopt, kOldImportScreen, changes);
    return text;
}

}  // namespace

std::size_t OldImportSummary::ElementTotal() const {
    std::size_t total = 0;
    for (const auto& e : elements) total += e.count;
    return total;
}

ConvertedOldProject ConvertOldProject(std::span<const std::uint8_t> old) {
    CheckOldMagic(old);
    const OldRecord file(old, 0, "the old project file");
    const OldRecord header = file.Sub(0, old_header::kSize, "the header");
    const std::uint8_t protocol = NewProtocolNumber(header.U8(old_header::kProtocolCode));
    const std::size_t screens = header.U16(old_header::kScreenCount);
    // A project always has a screen; the project reader refuses one without.
    if (screens == 0) throw FormatError("the old project holds no screen");

    ConvertedOldProject result;
    result.summary = EmptySummary(protocol);
    result.summary.screens = screens;
    ArchiveWriter ar;
    WriteConvertedHeader(ar, header, protocol);
    ar.Count(static_cast<std::uint32_t>(screens));
    std::size_t at = old_header::kSize;
    for (std::size_t s = 1; s <= screens; ++s) {
        const OldRecord screenHeader = file.Sub(at, kScreenHeaderSize, "screen " + std::to_string(s));
        at += kScreenHeaderSize;
        const std::string description = ScreenDescription(screenHeader, result.summary);
        const auto elements = TakeScreenElements(file, screenHeader, at, protocol, result.summary);
        ar.Object(ConvertedScreen(screenHeader, description, elements));
    }
    std::vector<OldImportNote> alarmChanges;
    result.summary.alarmTexts = ConvertAlarmList(file, at, protocol, ar, alarmChanges);
    AddNotes(result.summary, 0, std::nullopt, kOldImportAlarmList, alarmChanges);
    ar.Zeros(kClosingZeros);
    result.project = ar.Take();
    return result;
}

}  // namespace kelvo
