#pragma once
#include <cstdint>
#include <string_view>

#include "elements/geometry.h"

namespace kelvo {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

enum class PenStyle { Solid, Dotted };

// What elements draw with: the editor implements it with QPainter, tests with a plain raster.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void Line(Point from, Point to, Color color, PenStyle style) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual void SetPixel(int x, int y, Color color) = 0;
};

// Marks an element's extent: dotted grey outline through the four corners, right and bottom inclusive.
void DrawDottedFrame(Painter& painter, int left, int top, int right, int bottom);
// Solid dark outline through (left, top) .. (right - 1, bottom - 1).
void DrawFrame(Painter& painter, int left, int top, int right, int bottom);

}  // namespace kelvo
