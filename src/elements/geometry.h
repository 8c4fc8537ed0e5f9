#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "protocols/protocol_traits.h"

namespace kelvo {

struct Point {
    int x = 0;
    int y = 0;
};

// Canvas rectangle in pixels: left and top inclusive, right and bottom exclusive.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect Inflated(int d) const { return {left - d, top - d, right + d, bottom + d}; }
    Rect United(const Rect& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    bool operator==(const Rect&) const = default;
};

// The editor draws 2.25 canvas pixels per panel dot.
inline int DotsToPixels(int dots) { return static_cast<int>(std::floor(dots * 2.25 + 0.5)); }

inline int PixelsToDots(int pixels) { return static_cast<int>(pixels * 0.4444444444444444 + 0.5); }

// Character cell of elements sized in characters: 8 x 16 dots, doubled with double size.
constexpr int kCellWidthPixels = 18;
constexpr int kCellHeightPixels = 36;

// The canvas of the panel in pixels: 432 x 144, or 288 x 144 for the 128-dot variant.
struct CanvasSize {
    int width = 432;
    int height = 144;

    static CanvasSize ForProtocol(int protocol) {
        return TraitsOf(protocol).smallPanel ? CanvasSize{288, 144} : CanvasSize{432, 144};
    }

    // The panel in dots: 192 (128) x 64.
    int WidthDots() const { return width * 4 / 9; }
    int HeightDots() const { return height * 4 / 9; }
};

}  // namespace kelvo
