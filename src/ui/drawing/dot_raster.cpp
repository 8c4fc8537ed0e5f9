/*
 * Records a panel's dots in a byte grid, one byte a dot, 1 for set and 0 for anything else. Each
 * drawing call clips to the raster's bounds, so callers may draw partly or wholly off the panel.
 * Rows are stored top to bottom, each width_ bytes long, so a rectangle fill writes one contiguous
 * run per row.
 */
#include "ui/drawing/dot_raster.h"

#include <algorithm>

namespace kelvo::ui {

// Negative sizes become zero, which gives an empty raster on which every drawing call does
// nothing.
DotRaster::DotRaster(int widthDots, int heightDots)
    : width_(std::max(0, widthDots)),
      height_(std::max(0, heightDots)),
      dots_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void DotRaster::FillRect(const Rect& dots, Color color) {
    const int left = std::max(dots.left, 0);
    const int right = std::min(dots.right, width_);
    // Nothing is left after horizontal clipping; without this return Index(right, y) could fall
    // before Index(left, y).
    if (left >= right) return;
    const std::uint8_t value = Value(color);
    for (int y = std::max(dots.top, 0); y < std::min(dots.bottom, height_); ++y) {
        std::fill(dots_.begin() + static_cast<std::ptrdiff_t>(Index(left, y)),
                  dots_.begin() + static_cast<std::ptrdiff_t>(Index(right, y)), value);
    }
}

void DotRaster::SetPixel(int x, int y, Color color) {
    if (Inside(x, y)) dots_[Index(x, y)] = Value(color);
}

void DotRaster::Glyph(Point topLeft, const ColumnGlyph& glyph, int scale, Color dot, Color ground) {
    if (scale <= 0) return;
    const std::uint8_t on = Value(dot);
    const std::uint8_t off = Value(ground);
    // Each glyph dot becomes a scale x scale block: at scale 2, raster rows 6 and 7 both map back
    // to glyph row 3 through row / scale.
    const int height = glyph.Height() * scale;
    const int width = glyph.width * scale;
    for (int row = 0; row < height; ++row) {
        const int y = topLeft.y + row;
        if (y < 0 || y >= height_) continue;
        for (int column = 0; column < width; ++column) {
            const int x = topLeft.x + column;
            // Clear glyph dots are written too, in ground, so the glyph replaces whatever lay
            // under its whole box.
            if (x >= 0 && x < width_) dots_[Index(x, y)] = glyph.At(row / scale, column / scale) ? on : off;
        }
    }
}

void DotRaster::Bitmap(Point topLeft, const RowBitmap& bitmap, Color dot, Color ground) {
    const std::uint8_t on = Value(dot);
    const std::uint8_t off = Value(ground);
    for (int row = 0; row < bitmap.height; ++row) {
        const int y = topLeft.y + row;
        if (y < 0 || y >= height_) continue;
        for (int column = 0; column < bitmap.width; ++column) {
            const int x = topLeft.x + column;
            if (x >= 0 && x < width_) dots_[Index(x, y)] = bitmap.At(row, column) ? on : off;
        }
    }
}

}  // namespace kelvo::ui
