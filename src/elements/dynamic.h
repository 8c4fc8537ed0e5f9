#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "elements/base.h"
#include "protocols/protocol_context.h"

namespace kelvo {

// Dynamic text: shows the text of the state slot whose value matches one PLC register.
class CDynamic final : public CBase {
public:
    static constexpr std::size_t kSlotCount = 64;
    // The state table's text edit accepts at most this many bytes.
    static constexpr std::size_t kMaxEnteredText = 24;
    // A text entry carries its length in one byte; longer texts are compiled cut to this.
    static constexpr std::size_t kMaxEntryText = 255;
    // The record counts its states in one byte.
    static constexpr std::size_t kMaxCompiledStates = 255;
    // Size of the record before the four bytes per state.
    static constexpr std::size_t kRecordHeaderSize = 12;

    // Defaults of `protocol`, no state slots: what a file or the JSON form fills.
    explicit CDynamic(int protocol);
    // A new element at a canvas point: 64 slots, slot 0 = value 1 with `initialText`.
    CDynamic(int protocol, Point canvasPoint, std::string_view initialText);

    const char* ClassName() const override { return "CDynamic"; }
    std::unique_ptr<CBase> Clone() const override;
    void Accept(ElementVisitor& visitor) override { visitor.Visit(*this); }
    void VisitFields(FieldVisitor& visitor) override;
    void VisitFields(ConstFieldVisitor& visitor) const override;

    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;

    void Place(int left, int top) override;

    // Compile steps (dynamic_compile.cpp), in the builder's order.
    void ComputeCompiledSize() override;
    void BuildCompiled(CompileContext& ctx) override;
    void EncodeData(ImageTables& tables) override;
    void Relocate(RelocationBases& bases) override;
    // Writes each state's value and the image offset of its text entry; advances `nextOffset`.
    void AssignTextOffsets(std::uint16_t& nextOffset);
    // Appends the text entries (the element's extra record) to the image.
    void AppendTextBlock(Bytes& out) const;
    void FreeCompiled() override;

    // State-table and page rules (dynamic_states.cpp); the property page only calls these.
    struct ValueLimits {
        std::int32_t low = 0;
        std::int32_t high = 0;
        bool operator==(const ValueLimits&) const = default;
    };
    // Range of a state value for the area's width and the signedness.
    ValueLimits StateValueLimits(const ProtocolContext& ctx) const;
    // Clamps every slot's value into [low, high] and rewrites its value text (mode 0 hex, 1 decimal).
    void ClampValues(int newMode, std::int32_t high, std::int32_t low);
    // After the area or the signedness changed.
    void ApplyValueLimits(const ProtocolContext& ctx);
    // The "模式" radio buttons: HEX/BCD clears the signed mark; values are reformatted.
    void ChangeMode(int newMode);
    // Protocol 31: variable type, variable number and module address from area, sub-type and address.
    void UpdateNamedRegister(const ProtocolContext& ctx);
    // Upper bounds of the page's X and Y boxes for the element's current size.
    PositionLimits PositionLimitsOn(CanvasSize canvas) const;
    // A new position in dots from the X and Y boxes.
    void SetPosition(int xDots, int yDots);
    // The "倍角" box: the element grows or shrinks and stays on the canvas.
    bool SetDoubleSize(bool on, CanvasSize canvas);
    // Column that a click at (row, column) edits: a text needs its value first.
    int EditableColumn(int row, int column) const;
    // Text of a state-table cell (row 1 is slot 0; column 0 value, 1 text).
    std::string CellText(int row, int column) const;
    // Stores an edit of the state table: column 1 takes `currentText`, column 0 the value edit's
    // text and `currentValue`. Returns the text to show in the cell.
    std::string CommitCell(int row, int column, std::string_view valueEditText, CanvasSize canvas);
    // What the canvas shows: the first non-empty text, padded with spaces to `maxTextLength`.
    std::string DisplayText() const;
    // Byte length of the longest text, at most kMaxEntryText.
    std::uint8_t LongestTextLength() const;

    std::uint8_t attributeByte = 0;
    std::uint8_t maxTextLength = 1;
    std::int32_t textBlockSize = 0;
    Bytes textBlock;
    std::vector<std::string> texts;  // GBK, one per slot
    std::vector<std::string> compiledTexts;
    std::vector<std::string> valueTexts;  // as typed; empty = free slot
    std::string currentText;
    std::int32_t currentValue = 1;
    std::vector<std::int32_t> values;
    std::vector<std::int32_t> compiledValues;  // low 16 bits
    // Entry sizes (text length + 2); 16 bits wide so that a 254-byte text does not wrap.
    std::vector<std::uint16_t> entrySizes;
    std::uint8_t settable = 0;
    std::uint16_t namedRegisterCode = 0;
    std::uint8_t namedRegisterType = 0;

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    // DisplayText dot by dot from the panel's glyphs.
    void DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const override;

private:
    // Slots that exist in all three arrays.
    std::size_t CompleteSlots() const;
    // Grows the arrays so that slot `index` exists in each.
    void EnsureSlot(std::size_t index);
};

}  // namespace kelvo
