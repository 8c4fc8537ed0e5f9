#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "elements/painter.h"

namespace kelvo {

// The panel's dots for one screen: set or clear, row by row. A painter, so the screen renderer
// can draw into it; paints outside the panel are dropped.
class DotMatrix final : public Painter {
public:
    DotMatrix(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the dot is set; false outside the panel.
    bool At(int x, int y) const;
    // One string per row: '#' a set dot, '.' a clear one (for tests and the command line).
    std::vector<std::string> Rows() const;

    void FillRect(const Rect& dots, Color color) override;
    void SetPixel(int x, int y, Color color) override;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> dots_;
};

}  // namespace kelvo
