#include "ui/drawing/panel_picture.h"

#include <cstring>
#include <vector>

namespace kelvo::ui {
namespace {

// Character cells are 8 x 16 dots.
constexpr int kCellWidthDots = 8;
constexpr int kCellHeightDots = 16;
// Below this many pixels a dot, a gap line would eat the dots.
constexpr double kGapFromPixelsPerDot = 3.0;

QRgb Blend(const QColor& a, const QColor& b, int bPercent) {
    const auto mix = [bPercent](int x, int y) { return (x * (100 - bPercent) + y * bPercent) / 100; };
    return qRgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Per pixel along one axis: its dot, and whether it is the first pixel of a dot (a gap pixel)
// or on a cell line.
struct Axis {
    std::vector<int> dot;
    std::vector<char> gap;
    std::vector<char> cell;
};

Axis AxisOf(const CanvasZoom& zoom, int dots, int cellDots, bool gaps, bool cells) {
    const int pixels = zoom.DotEdge(dots);
    Axis axis{std::vector<int>(static_cast<std::size_t>(pixels)), std::vector<char>(static_cast<std::size_t>(pixels)),
              std::vector<char>(static_cast<std::size_t>(pixels))};
    for (int p = 0; p < pixels; ++p) {
        const int d = zoom.DotOfPixel(p);
        const bool first = d > 0 && zoom.DotEdge(d) == p;
        const auto i = static_cast<std::size_t>(p);
        axis.dot[i] = d;
        axis.gap[i] = gaps && first;
        axis.cell[i] = cells && first && d % cellDots == 0;
    }
    return axis;
}

}  // namespace

QImage PanelPicture(const DotRaster& dots, const PanelLook& look) {
    const PanelPalette& palette = *look.palette;
    const bool gaps = look.zoom.PixelsPerDot() >= kGapFromPixelsPerDot;
    const Axis across = AxisOf(look.zoom, dots.width(), kCellWidthDots, gaps, look.cellGrid);
    const Axis down = AxisOf(look.zoom, dots.height(), kCellHeightDots, gaps, look.cellGrid);
    QImage image(static_cast<int>(across.dot.size()), static_cast<int>(down.dot.size()), QImage::Format_RGB32);
    if (image.isNull()) return image;
    // [set][gap]: a set dot's gap is a shade of the dot, so lit text still reads as one stroke.
    const QRgb colour[2][2] = {{palette.ground.rgb(), palette.gap.rgb()},
                               {palette.dot.rgb(), Blend(palette.dot, palette.ground, 30)}};
    const QRgb cell = palette.cells.rgb();
    const int width = image.width();
    int previousDot = -1;
    bool previousLined = false;  // the row above is a gap or grid row
    for (int py = 0; py < image.height(); ++py) {
        const auto row = static_cast<std::size_t>(py);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        const bool gapRow = down.gap[row] != 0;
        const bool cellRow = down.cell[row] != 0;
        // Rows of one dot that are not its gap or grid row are all alike: copy the one above.
        if (down.dot[row] == previousDot && !gapRow && !cellRow && !previousLined) {
            std::memcpy(line, image.constScanLine(py - 1), static_cast<std::size_t>(width) * sizeof(QRgb));
            continue;
        }
        previousDot = down.dot[row];
        previousLined = gapRow || cellRow;
        const std::uint8_t* set = dots.Row(down.dot[row]);
        for (int px = 0; px < width; ++px) {
            const auto column = static_cast<std::size_t>(px);
            const std::uint8_t on = set[across.dot[column]];
            // The cell grid crosses clear dots only: a set dot always shows.
            if (!on && (cellRow || across.cell[column])) {
                line[px] = cell;
                continue;
            }
            line[px] = colour[on][gapRow || across.gap[column]];
        }
    }
    return image;
}

QImage PanelPicture(int widthDots, int heightDots, const PanelLook& look, const std::function<void(Painter&)>& draw) {
    DotRaster dots(widthDots, heightDots);
    draw(dots);
    return PanelPicture(dots, look);
}

}  // namespace kelvo::ui
