/*
 * Implements the drawing primitives that elements paint with, in panel dots. ColumnGlyph and
 * RowBitmap answer per-dot lookups. Painter's default Glyph and Bitmap walk those lookups and emit
 * the FillRect and SetPixel calls that subclasses implement. ClipPainter wraps another painter,
 * trims rectangles and dots to its clip, and hands a glyph or bitmap to its target in one call
 * only when the glyph or bitmap lies wholly inside the clip. The outline helpers build their
 * frames from Line.
 */
#include "elements/painter.h"

#include <algorithm>
#include <cstdlib>

namespace kelvo {

bool ColumnGlyph::At(int row, int column) const {
    if (row < 0 || column < 0 || column >= width || row >= Height()) return false;
    // Each band of 8 rows holds `width` bytes, one per column. For example, with width 5, row 11
    // and column 2: band 1, index 1*5+2 = 7, bit 11 % 8 = 3.
    const auto index =
        static_cast<std::size_t>(row / 8) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
    return (bytes[index] >> (row % 8) & 1u) != 0;
}

bool RowBitmap::At(int row, int column) const {
    if (row < 0 || column < 0 || row >= height || column >= width) return false;
    // In a bottom-up bitmap of height 16, row 0 is read from stored row 15.
    const int stored = bottomUp ? height - 1 - row : row;
    const std::size_t index = static_cast<std::size_t>(stored) * stride + static_cast<std::size_t>(column / 8);
    // The index check stops a span shorter than height x stride from being read past its end. Mask
    // 0x80 is column 0, so column 9 tests bit 0x40 of byte 1.
    return index < bytes.size() && (bytes[index] & (0x80u >> (column % 8))) != 0;
}

void Painter::Glyph(Point topLeft, const ColumnGlyph& glyph, int scale, Color dot, Color ground) {
    const int height = glyph.Height();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const int left = topLeft.x + column * scale;
            const int top = topLeft.y + row * scale;
            // Clear bits are filled as well, in `ground`, so the glyph's whole extent of
            // width*scale by Height()*scale dots is painted.
            FillRect({left, top, left + scale, top + scale}, glyph.At(row, column) ? dot : ground);
        }
    }
}

void Painter::Bitmap(Point topLeft, const RowBitmap& bitmap, Color dot, Color ground) {
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            SetPixel(topLeft.x + column, topLeft.y + row, bitmap.At(row, column) ? dot : ground);
        }
    }
}

void Painter::Line(Point from, Point to, Color color, PenStyle style) {
    // Bresenham: every dot of the line once, from `from` to `to`.
    const int dx = std::abs(to.x - from.x);
    // dy is kept negative so that error = dx + dy balances the two kinds of step, and twice the
    // error decides whether x, y or both advance.
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    for (int n = 0;; ++n) {
        // n counts every dot visited, so a dotted line sets dots 0, 2, 4 and so on. The end dot is
        // set only when its count is even.
        if (style == PenStyle::Solid || n % 2 == 0) SetPixel(p.x, p.y, color);
        // The end test comes after the dot is drawn, so `to` is included, and from == to draws a
        // single dot.
        if (p.x == to.x && p.y == to.y) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

bool ClipPainter::Inside(const Rect& r) const {
    // Comparing right to right and bottom to bottom works because both rectangles have exclusive
    // right and bottom edges.
    return r.left >= clip_.left && r.top >= clip_.top && r.right <= clip_.right && r.bottom <= clip_.bottom;
}

void ClipPainter::FillRect(const Rect& dots, Color color) {
    // Intersects with the clip. For example, clip {0,0,10,10} and {8,8,12,12} give {8,8,10,10}. An
    // empty intersection draws nothing.
    const Rect r{std::max(dots.left, clip_.left), std::max(dots.top, clip_.top), std::min(dots.right, clip_.right),
                 std::min(dots.bottom, clip_.bottom)};
    if (r.left < r.right && r.top < r.bottom) target_.FillRect(r, color);
}

void ClipPainter::SetPixel(int x, int y, Color color) {
    if (clip_.Contains(x, y)) target_.SetPixel(x, y, color);
}

void ClipPainter::Glyph(Point topLeft, const ColumnGlyph& glyph, int scale, Color dot, Color ground) {
    const Rect extent{topLeft.x, topLeft.y, topLeft.x + glyph.width * scale, topLeft.y + glyph.Height() * scale};
    // A glyph lying wholly inside goes to the target in one call. Otherwise the base version
    // splits it into blocks, and each block passes through this painter's clipped FillRect.
    if (Inside(extent)) {
        target_.Glyph(topLeft, glyph, scale, dot, ground);
    } else {
        Painter::Glyph(topLeft, glyph, scale, dot, ground);  // block by block through the clip
    }
}

void ClipPainter::Bitmap(Point topLeft, const RowBitmap& bitmap, Color dot, Color ground) {
    const Rect extent{topLeft.x, topLeft.y, topLeft.x + bitmap.width, topLeft.y + bitmap.height};
    if (Inside(extent)) {
        target_.Bitmap(topLeft, bitmap, dot, ground);
    } else {
        // Outside the clip the bitmap goes dot by dot through the clipped SetPixel.
        Painter::Bitmap(topLeft, bitmap, dot, ground);
    }
}

Rect DotRect(const Rect& pixels) {
    return {PixelsToDots(pixels.left), PixelsToDots(pixels.top), PixelsToDots(pixels.right),
            PixelsToDots(pixels.bottom)};
}

void DrawDottedFrame(Painter& painter, int left, int top, int right, int bottom) {
    constexpr Color kGrey{192, 192, 192};
    painter.Line({left, top}, {right, top}, kGrey, PenStyle::Dotted);
    painter.Line({right, top}, {right, bottom}, kGrey, PenStyle::Dotted);
    painter.Line({right, bottom}, {left, bottom}, kGrey, PenStyle::Dotted);
    painter.Line({left, bottom}, {left, top}, kGrey, PenStyle::Dotted);
}

void DrawFrame(Painter& painter, int left, int top, int right, int bottom) {
    // The given right and bottom act as exclusive edges, so the outline stops one dot short of
    // them.
    DrawBox(painter, {left, top, right, bottom}, kDotOn, PenStyle::Solid);
}

void DrawBox(Painter& painter, const Rect& box, Color color, PenStyle style) {
    if (box.right <= box.left || box.bottom <= box.top) return;
    // The exclusive edges become the last covered dot. For example, {0,0,4,3} outlines columns 0
    // to 3 and rows 0 to 2.
    const int right = box.right - 1;
    const int bottom = box.bottom - 1;
    painter.Line({box.left, box.top}, {right, box.top}, color, style);
    painter.Line({right, box.top}, {right, bottom}, color, style);
    painter.Line({right, bottom}, {box.left, bottom}, color, style);
    painter.Line({box.left, bottom}, {box.left, box.top}, color, style);
}

}  // namespace kelvo
