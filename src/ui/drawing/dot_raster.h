#pragma once
#include <cstdint>
#include <vector>

#include "elements/painter.h"

namespace kelvo::ui {

// The panel's dots as elements set them, one byte a dot: the fast way to draw a whole screen,
// which is then shown at any zoom in one pass (PanelPicture). Dots outside the panel are dropped.
class DotRaster final : public Painter {
public:
    DotRaster(int widthDots, int heightDots);

    int width() const { return width_; }
    int height() const { return height_; }
    bool At(int x, int y) const { return dots_[Index(x, y)] != 0; }
    const std::uint8_t* Row(int y) const { return dots_.data() + Index(0, y); }

    void FillRect(const Rect& dots, Color color) override;
    void SetPixel(int x, int y, Color color) override;
    void Glyph(Point topLeft, const ColumnGlyph& glyph, int scale, Color dot, Color ground) override;
    void Bitmap(Point topLeft, const RowBitmap& bitmap, Color dot, Color ground) override;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    static std::uint8_t Value(Color color) { return color == kDotOn ? 1 : 0; }

    int width_;
    int height_;
    std::vector<std::uint8_t> dots_;
};

}  // namespace kelvo::ui
