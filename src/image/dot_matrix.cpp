/*
 * Keeps one byte per panel dot in row-major order, 1 for set and 0 for clear. Every read and write
 * checks bounds, so painting outside the panel is dropped and reads there give clear. FillRect
 * clips its rectangle and then sets dots through SetPixel.
 */
#include "image/dot_matrix.h"

#include <algorithm>

namespace kelvo {

// Negative sizes become 0, which gives an empty matrix where every At is false and Rows is empty.
DotMatrix::DotMatrix(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      dots_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

bool DotMatrix::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // Row-major index y * width + x; for example, width 128 and dot (3, 2) give 2 * 128 + 3 = 259.
    return dots_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] != 0;
}

std::vector<std::string> DotMatrix::Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < height_; ++y) {
        std::string row;
        for (int x = 0; x < width_; ++x) row += At(x, y) ? '#' : '.';
        rows.push_back(std::move(row));
    }
    return rows;
}

// Right and bottom are exclusive; the rectangle is clipped to the panel, so a rectangle wholly
// outside changes nothing.
void DotMatrix::FillRect(const Rect& r, Color color) {
    const int left = std::max(r.left, 0);
    const int right = std::min(r.right, width_);
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, height_); ++y)
        for (int x = left; x < right; ++x) SetPixel(x, y, color);
}

void DotMatrix::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Any colour other than kDotOn clears the dot; intermediate colours are not kept.
    dots_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        color == kDotOn ? 1 : 0;
}

}  // namespace kelvo
