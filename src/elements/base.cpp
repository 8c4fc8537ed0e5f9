/*
 * Implements what every element shares: its kind, a position in dots (x, y) with a pixel
 * rectangle, the common head of the stored record, and the start of the compiled record. Place is
 * virtual and empty here. Reposition, PlaceInside and DragBy therefore rely on each kind's Place
 * to rebuild rect before IsInsideCanvas and Clamp keep it on the canvas. Helpers for directory and
 * cursor entries, reserved bytes and ampersand escaping complete the file.
 */
#include "elements/base.h"

#include <algorithm>
#include <cstdlib>

#include "support/format_error.h"
#include "support/prompter.h"

namespace kelvo {
namespace {
// Bound on stored x and y; Load refuses any position beyond it in either direction.
constexpr std::int32_t kMaxPosition = 0xFFFF;
}  // namespace

// Station number a new element starts with, by protocol; any protocol not listed gets 1.
std::uint8_t DefaultStation(int protocol) {
    switch (protocol) {
        case 2: return 2;
        case 5:
        case 11:
        case 17:
        case 18:
        case 22:
        case 36: return 0;
        default: return 1;
    }
}

std::uint16_t DefaultAddress(int protocol) {
    switch (protocol) {
        case 3:
        case 16:
        case 19:
        case 21:
        case 25:
        case 34: return 1;
        case 5: return 16;
        default: return 0;
    }
}

// kind comes from the class, while address and station take the protocol's defaults, which
// subclasses may overwrite afterwards.
CBase::CBase(ElementKind k, int protocol)
    : kind(static_cast<std::uint8_t>(k)), address(DefaultAddress(protocol)), station(DefaultStation(protocol)) {}

void CBase::Store(ArchiveWriter& ar) const {
    ar.U8(kind);
    ar.I32(x);
    ar.I32(y);
}

void CBase::Load(ArchiveReader& ar) {
    // The kind byte is the class's own; a file cannot change it.
    ar.U8();
    x = ar.I32();
    y = ar.I32();
    // Far beyond any canvas: a corrupt record, and the pixel arithmetic would overflow.
    if (x < -kMaxPosition || x > kMaxPosition || y < -kMaxPosition || y > kMaxPosition) {
        throw FormatError("an element position (" + std::to_string(x) + ", " + std::to_string(y) + ") is out of range");
    }
}

template <class Self, class Visitor>
void CBase::FieldsOf(Self& self, Visitor& v) {
    v.Field("x", self.x);
    v.Field("y", self.y);
}

void CBase::VisitBaseFields(FieldVisitor& v) { FieldsOf(*this, v); }

void CBase::VisitBaseFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

void CBase::SetMode(int m, int) { mode = static_cast<std::uint8_t>(m); }

// compiled is reset to compiledSize zero bytes, so a kind must set compiledSize first. Bytes 0 and
// 1 take the low byte of x and y, written only when there is room.
void CBase::BuildCompiled(CompileContext&) {
    compiled.assign(compiledSize, 0);
    if (compiled.size() >= 2) {
        compiled[0] = static_cast<std::uint8_t>(x);
        compiled[1] = static_cast<std::uint8_t>(y);
    }
}

void CBase::Place(int, int) {}

// Drawing works in dots: rect is converted, and the painter is clipped to it, so DrawDots cannot
// paint outside the element.
void CBase::Draw(Painter& painter, const DrawContext& ctx) const {
    const Rect dots = DotRect(rect);
    ClipPainter clip(painter, dots);
    DrawDots(clip, ctx, dots);
}

bool CBase::IsInsideCanvas(CanvasSize canvas) const {
    return rect.left >= 0 && rect.top >= 0 && rect.right <= canvas.width && rect.bottom <= canvas.height;
}

// Each edge is tested against the rect from before, and the size is kept. For example, on a canvas
// 720 wide, a rect spanning 700..760 becomes 660..720. x becomes 660 × 0.44444445 + 0.5, which
// truncates to 293; this is the ratio of 4 dots per 9 pixels that DragBy uses.
void CBase::Clamp(CanvasSize canvas) {
    const Rect before = rect;
    const int w = canvas.width;
    const int h = canvas.height;
    if (before.left < 0) {
        rect.left = 0;
        rect.right = before.right - before.left;
        x = 0;
    }
    if (before.top < 0) {
        rect.top = 0;
        rect.bottom = before.bottom - before.top;
        y = 0;
    }
    if (before.right > w) {
        rect.right = w;
        rect.left = w + before.left - before.right;
        x = static_cast<std::int32_t>((w + before.left - before.right) * 0.44444445f + 0.5f);
    }
    if (before.bottom > h) {
        rect.bottom = h;
        rect.top = h + before.top - before.bottom;
        y = static_cast<std::int32_t>((h + before.top - before.bottom) * 0.44444445f + 0.5f);
    }
}

// Place rebuilds rect at its current corner from the kind's current size; the result is true only
// when clamping had to move it.
bool CBase::Reposition(CanvasSize canvas) {
    Place(rect.left, rect.top);
    if (IsInsideCanvas(canvas)) return false;
    Clamp(canvas);
    return true;
}

void CBase::PlaceInside(int left, int top, CanvasSize canvas) {
    Place(left, top);
    if (!IsInsideCanvas(canvas)) Clamp(canvas);
}

// The element moves on a 9-pixel grid: each step adds 4 dots to x or y and 9 pixels to rect. The
// returned rect, shifted by origin, covers the old and new places, widened by one pixel.
Rect CBase::DragBy(Point mouse, Point& anchor, Point origin, CanvasSize canvas) {
    const Rect old = rect;
    const Point steps = DragGridSteps(mouse, anchor);
    if (steps.x == 0 && steps.y == 0) return old.Offset(origin.x, origin.y);
    x += steps.x * 4;
    y += steps.y * 4;
    Place(rect.left + steps.x * 9, rect.top + steps.y * 9);
    if (!IsInsideCanvas(canvas)) Clamp(canvas);
    return old.United(rect).Inflated(1).Offset(origin.x, origin.y);
}

// Moves of up to 8 pixels on both axes are ignored. Otherwise whole 9-pixel steps are taken and
// the anchor advances by them, so the remainder carries over: dx 20 gives 2 steps and leaves 2
// pixels.
Point DragGridSteps(Point mouse, Point& anchor) {
    const int dx = mouse.x - anchor.x;
    const int dy = mouse.y - anchor.y;
    if (std::abs(dx) <= 8 && std::abs(dy) <= 8) return {};
    const Point steps{dx / 9, dy / 9};
    anchor.x += steps.x * 9;
    anchor.y += steps.y * 9;
    return steps;
}

// Each entry is the kind and this record's offset, big-endian; nextOffset then advances by
// compiledSize, so entries must be appended in record order.
void CBase::AppendDirectoryEntry(Bytes& out, std::uint16_t& nextOffset) const {
    ByteWriter w(out);
    w.U8(kind);
    w.U16BE(nextOffset);
    nextOffset = static_cast<std::uint16_t>(nextOffset + compiledSize);
}

// x is given in 8-dot columns and y in 16-dot rows, each truncated to one byte.
void CBase::AppendCursorEntry(Bytes& out, std::uint8_t index) const {
    out.push_back(index);
    out.push_back(static_cast<std::uint8_t>(x / 8));
    out.push_back(static_cast<std::uint8_t>(y / 16));
}

PositionLimits PositionBoxLimits(CanvasSize canvas, int widthDots, int heightDots) {
    return {std::max(0, canvas.WidthDots() - widthDots), std::max(0, canvas.HeightDots() - heightDots)};
}

void SkipReserved(ArchiveWriter& ar, int count) { ar.Zeros(static_cast<std::size_t>(count)); }

void SkipReserved(ArchiveReader& ar, int count) { ar.Skip(static_cast<std::size_t>(count)); }

// The buffer holds triples of index, column and row. They are sorted by row, then column, with
// ties kept in input order, and only the indices are written back. A length not divisible by 3
// leaves the buffer unchanged after a warning.
void SortCursorEntries(Bytes& entries, Prompter& prompter) {
    if (entries.size() % 3 != 0) {
        prompter.Message("排序出错", "", MessageIcon::Warning);
        return;
    }
    struct Entry {
        std::uint8_t index, column, row;
    };
    std::vector<Entry> triples;
    for (std::size_t i = 0; i < entries.size(); i += 3) triples.push_back({entries[i], entries[i + 1], entries[i + 2]});
    std::stable_sort(triples.begin(), triples.end(), [](const Entry& a, const Entry& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    entries.clear();
    for (const auto& t : triples) entries.push_back(t.index);
}

// Each '&' is doubled, but a byte above 0x80 is copied together with the byte after it, so an '&'
// in second position is never doubled.
std::string EscapeAmpersands(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto b = static_cast<std::uint8_t>(text[i]);
        if (b > 0x80 && i + 1 < text.size()) {
            out += text.substr(i, 2);
            ++i;
        } else {
            out += text[i];
            if (text[i] == '&') out += '&';
        }
    }
    return out;
}

}  // namespace kelvo
