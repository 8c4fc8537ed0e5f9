#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "elements/geometry.h"

namespace kelvo {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

// A set dot of the panel and its ground, as the canvas shows them; inverse swaps the two.
inline constexpr Color kDotOn{64, 64, 64};
inline constexpr Color kDotOff{255, 255, 255};

enum class PenStyle { Solid, Dotted };

// A glyph in the panel's column format: bands of 8 rows from the top, `width` column bytes per
// band, bit k of a column byte = row k of its band. Glyph16, Glyph8 and the panel's picture data
// all have this form.
struct ColumnGlyph {
    std::span<const std::uint8_t> bytes;
    int width = 0;

    int Height() const { return width > 0 ? static_cast<int>(bytes.size() / static_cast<std::size_t>(width)) * 8 : 0; }
    bool At(int row, int column) const;
};

// A 1-bit image in rows of `stride` bytes, most significant bit leftmost; `bottomUp` when the
// first stored row is the bottom one (Windows bitmaps).
struct RowBitmap {
    std::span<const std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    bool bottomUp = false;

    bool At(int row, int column) const;
};

// What elements draw with, in panel dots: the editor implements it with QPainter at 2.25 pixels
// per dot, tests with a plain raster. Rectangles are left/top inclusive, right/bottom exclusive.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void FillRect(const Rect& dots, Color color) = 0;
    // One dot.
    virtual void SetPixel(int x, int y, Color color) = 0;
    // Every bit of the glyph as a `scale` x `scale` block at `topLeft`: set bits in `dot`, clear
    // bits in `ground`. The default goes block by block through FillRect.
    virtual void Glyph(Point topLeft, const ColumnGlyph& glyph, int scale, Color dot, Color ground);
    // Every pixel of the bitmap as one dot at `topLeft`: set bits in `dot`, clear bits in `ground`.
    virtual void Bitmap(Point topLeft, const RowBitmap& bitmap, Color dot, Color ground);

    // Both ends included; a dotted line sets every other dot, starting with the first.
    void Line(Point from, Point to, Color color, PenStyle style);
};

// Passes on only what falls inside `clip`, so that an element never paints outside its rectangle.
class ClipPainter final : public Painter {
public:
    ClipPainter(Painter& target, const Rect& clip) : target_(target), clip_(clip) {}

    void FillRect(const Rect& dots, Color color) override;
    void SetPixel(int x, int y, Color color) override;
    void Glyph(Point topLeft, const ColumnGlyph& glyph, int scale, Color dot, Color ground) override;
    void Bitmap(Point topLeft, const RowBitmap& bitmap, Color dot, Color ground) override;

private:
    bool Inside(const Rect& r) const;

    Painter& target_;
    Rect clip_;
};

// The dots an element's canvas rectangle covers (each edge from pixels to dots, rounded half up).
Rect DotRect(const Rect& pixels);

// Marks an extent: dotted grey outline through the four corners, right and bottom inclusive.
void DrawDottedFrame(Painter& painter, int left, int top, int right, int bottom);
// Solid outline in set dots through (left, top) .. (right - 1, bottom - 1).
void DrawFrame(Painter& painter, int left, int top, int right, int bottom);
// The outline of the dots of `box` (its outermost rows and columns); nothing for an empty box.
void DrawBox(Painter& painter, const Rect& box, Color color, PenStyle style);

}  // namespace kelvo
