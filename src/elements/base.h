#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "elements/compile_context.h"
#include "elements/draw_context.h"
#include "elements/element_kind.h"
#include "elements/field_visitor.h"
#include "elements/geometry.h"
#include "elements/painter.h"
#include "elements/stored_value_note.h"
#include "support/archive.h"
#include "support/bytes.h"

namespace kelvo {

class CBase;
class Prompter;

// Protocol-dependent defaults of a new element.
std::uint8_t DefaultStation(int protocol);
std::uint16_t DefaultAddress(int protocol);

// Everything placed on a screen: position, PLC address fields, shared display attributes and the
// compiled record for the download image.
class CBase : public CObject {
public:
    ~CBase() override = default;

    // Copy of the element as the screen copy command makes it.
    virtual std::unique_ptr<CBase> Clone() const = 0;
    virtual void Accept(ElementVisitor& visitor) = 0;
    // The stored fields by name (x and y included; the class name stands for the kind), for JSON.
    virtual void VisitFields(FieldVisitor& visitor) = 0;
    virtual void VisitFields(ConstFieldVisitor& visitor) const = 0;

    void Store(ArchiveWriter& ar) const override;
    void Load(ArchiveReader& ar) override;

    virtual void SetMode(int mode, int flags);
    virtual void FreeCompiled() { compiled.clear(); }
    virtual void Relocate(RelocationBases&) {}
    virtual void ComputeCompiledSize() {}
    virtual void EncodeData(ImageTables&) {}
    // Allocates `compiledSize` zero bytes with x and y in bytes 0 and 1; kinds fill the rest.
    virtual void BuildCompiled(CompileContext& ctx);
    // Draws the element as the panel shows it, in dots, never outside DotRect(rect).
    void Draw(Painter& painter, const DrawContext& ctx) const;
    // Sets `rect` from a top-left corner in canvas pixels and the element's own size.
    virtual void Place(int left, int top);
    // Stored values outside the choices of the element's page; none for most kinds.
    virtual std::vector<StoredValueNote> UnusualValues() const { return {}; }

    bool HitTest(int px, int py) const { return rect.Contains(px, py); }
    bool IsInsideCanvas(CanvasSize canvas) const;
    void Clamp(CanvasSize canvas);
    // Places the element again at its rectangle's corner (after a size change) and moves it back
    // onto the canvas; true when it had to move, so that a page shows the new x and y.
    bool Reposition(CanvasSize canvas);
    // Places a new element at a canvas point, moved back onto the canvas when it sticks out.
    void PlaceInside(int left, int top, CanvasSize canvas);
    // Grid drag: moves in steps of 4 dots (9 pixels); returns the view rectangle to repaint.
    Rect DragBy(Point mouse, Point& anchor, Point canvasOrigin, CanvasSize canvas);
    void AppendDirectoryEntry(Bytes& out, std::uint16_t& nextOffset) const;
    void AppendCursorEntry(Bytes& out, std::uint8_t index) const;

    ElementKind Kind() const { return static_cast<ElementKind>(kind); }
    bool HasCompiled() const { return !compiled.empty(); }

    Rect rect;
    std::uint8_t kind = 0;
    std::uint8_t subType = 0;
    std::uint8_t subAddress = 0;
    std::uint8_t area = 0;
    std::uint16_t address = 0;
    std::uint8_t mode = 1;
    std::uint8_t station = 1;
    std::uint8_t keyAction = 0;
    std::uint8_t registerCount = 1;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t doubleSize = 0;
    std::uint8_t inverse = 0;
    std::uint8_t signedValue = 0;
    std::uint16_t compiledSize = 0;
    Bytes compiled;  // empty when there is none

protected:
    // The fields the visits walk, listed once for a const element and a changeable one alike.
    template <class Self, class Visitor>
    static void FieldsOf(Self& self, Visitor& visitor);
    // Protocol-dependent defaults; every kind has a constructor taking the project's protocol.
    CBase(ElementKind kind, int protocol);
    CBase(const CBase&) = default;
    CBase& operator=(const CBase&) = default;
    // Recomputes `rect` from x and y; every kind calls it at the end of its load.
    void PlaceAtPosition() { Place(DotsToPixels(x), DotsToPixels(y)); }
    // Visits kind, x and y, the common part of every record.
    void VisitBaseFields(FieldVisitor& visitor);
    void VisitBaseFields(ConstFieldVisitor& visitor) const;
    // The kind's own drawing into `dots` (the dots of `rect`); the painter clips to them.
    virtual void DrawDots(Painter&, const DrawContext&, const Rect& /*dots*/) const {}
};

// The largest X and Y of an element of `widthDots` x `heightDots` that keep it whole on the panel:
// the bounds (from 0) of the X and Y boxes of every kind's property page; 0 when it is larger.
struct PositionLimits {
    int xMax = 0;
    int yMax = 0;
    bool operator==(const PositionLimits&) const = default;
};
PositionLimits PositionBoxLimits(CanvasSize canvas, int widthDots, int heightDots);

// The grid steps (9 pixels, 4 dots each) a drag from `anchor` to `mouse` has passed, towards zero;
// none until the pointer has moved more than 8 pixels in x or y. The anchor follows by the steps.
Point DragGridSteps(Point mouse, Point& anchor);

// Writes `count` zero bytes; the reserved block at the end of element records.
void SkipReserved(ArchiveWriter& ar, int count);
// Reads and drops `count` bytes.
void SkipReserved(ArchiveReader& ar, int count);

// Turns (index, column, row) triples into the indices ordered by row, then column (stable).
// A length that is not a multiple of 3 shows "排序出错" and leaves the entries unchanged.
void SortCursorEntries(Bytes& entries, Prompter& prompter);

// Doubles every "&", copying two-byte GBK characters whole.
std::string EscapeAmpersands(std::string_view text);

}  // namespace kelvo
