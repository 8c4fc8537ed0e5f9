#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/compile_context.h"
#include "elements/field_visitor.h"
#include "protocols/protocol_context.h"
#include "support/archive.h"
#include "support/bytes.h"

namespace kelvo {

// Bytes 3 to 9 of the compiled alarm-list header: where the panel finds the first coil.
struct AlarmCoilAddress {
    std::uint8_t station = 0;
    std::uint8_t areaCode = 0;
    std::uint8_t addressHigh = 0;
    std::uint8_t addressLow = 0;
    std::uint8_t areaMode = 0;
    std::uint8_t bitNumber = 0;
    std::uint8_t subAddress = 0;

    bool operator==(const AlarmCoilAddress&) const = default;
};

// Value ranges of the dialog's address controls under one protocol profile.
struct AlarmFieldRanges {
    std::uint8_t stationMin = 0;
    std::uint8_t stationMax = 0;
    std::uint16_t addressMin = 0;
    std::uint16_t addressMax = 0;
    std::uint8_t offsetMax = 0;
};

// The project's alarm list: a run of PLC coils, one text each (empty = a coil without text).
class CAlarmList {
public:
    // The header holds the text count in one byte, so a longer list cannot be compiled.
    static constexpr std::size_t kMaxTexts = 255;
    // A text record holds the text's length in one byte.
    static constexpr std::size_t kMaxTextBytes = 255;
    static constexpr std::size_t kHeaderFixedSize = 10;
    static constexpr std::size_t kHeaderEntrySize = 3;
    static constexpr std::size_t kTextRecordPrefix = 18;

    CAlarmList() = default;
    // The defaults of a new project under `protocol`.
    explicit CAlarmList(int protocol) { Reset(protocol); }
    void Reset(int protocol);

    void Store(ArchiveWriter& ar) const;
    void Load(ArchiveReader& ar);
    // The stored fields by name, for the JSON form.
    void VisitFields(FieldVisitor& visitor);
    void VisitFields(ConstFieldVisitor& visitor) const;

    // --- Dialog rules ---

    // How many texts the chosen area allows: 8 per byte of the area for protocol 1, else kMaxTexts.
    static std::size_t TextLimit(const ProtocolContext& ctx, std::uint8_t areaIndex);
    std::size_t TextLimit(const ProtocolContext& ctx) const { return TextLimit(ctx, areaIndex); }
    // Text rows the grid offers: one past the last text until the limit is reached.
    std::size_t EditableRows(std::size_t limit) const;
    // Stores what the edit box over text row `index` (0-based) holds when it is left. False when
    // that row cannot be edited (past the append row, or the append row at the limit).
    bool StoreText(std::size_t index, std::string_view text, std::size_t limit);
    // Where Enter moves the edit box: the next row, row 0 after the last row the limit allows;
    // nothing for an empty text.
    static std::optional<std::size_t> NextEditRow(std::size_t index, std::string_view text, std::size_t limit);
    // Drops texts from the end down to `limit`.
    void CutToLimit(std::size_t limit);
    // A new area: the limit is re-read and the texts cut to it.
    void SelectArea(const ProtocolContext& ctx, std::uint8_t newAreaIndex);
    // Copy taken when the dialog opens; restored on cancel.
    void SaveTexts() { savedTexts = texts; }
    void RestoreSavedTexts() { texts = savedTexts; }
    // Protocols 19 and 25 have no bit offset in the "0x" area.
    static bool OffsetEditable(const ProtocolContext& ctx, std::uint8_t areaIndex);
    static AlarmFieldRanges FieldRanges(const ProtocolContext& ctx);

    // --- Compiled form (download image) ---

    bool HasTexts() const { return !texts.empty(); }
    // Bytes 3 to 9 of the header for the current fields.
    AlarmCoilAddress CoilAddress(const ProtocolContext& ctx) const;
    // Builds the header and one record per text; the texts are encoded into `tables` with base 0.
    // Does nothing for a list without texts.
    void Compile(const ProtocolContext& ctx, ImageTables& tables);
    // Adds the glyph base to the two-byte glyph references of every compiled text.
    void Relocate(const RelocationBases& bases);
    // Writes the absolute image offset of every text record; the header itself starts at `start`.
    void AssignOffsets(std::size_t start);
    // Appends the header and the text records to the image.
    void AppendCompiled(Bytes& image) const;
    void FreeCompiled();
    std::size_t CompiledSize() const { return header.size() + textBlock.size(); }

    std::vector<std::string> texts;  // GBK
    std::uint8_t station = 1;
    std::uint16_t address = 0;
    std::uint8_t offset = 0;
    std::uint8_t areaIndex = 0;
    std::uint8_t subType = 0;

    // Not stored: the dialog's undo copy and the compiled form.
    std::vector<std::string> savedTexts;
    std::vector<std::size_t> recordSizes;
    Bytes header;
    Bytes textBlock;

private:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
};

}  // namespace kelvo
