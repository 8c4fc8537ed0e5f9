/*
 * Paints panel dots into a QPainter at the original zoom. Dot coordinates become pixel edges
 * through CanvasZoom::Original, so a dot d covers pixels from PixelEdge(d) up to PixelEdge(d + 1),
 * and every colour goes through the palette. Rectangles are filled directly. Glyphs and bitmaps
 * are rasterised pixel by pixel into a reused scratch image, asking a predicate for each pixel's
 * dot, then drawn with one drawImage call.
 */
#include "ui/canvas/qt_dot_painter.h"

#include <QRect>

#include "ui/drawing/canvas_zoom.h"

#include <vector>

namespace kelvo::ui {
namespace {

int DotOfPixel(int p) { return ui::CanvasZoom::Original().DotOfPixel(p); }

}  // namespace

int QtDotPainter::PixelEdge(int dot) { return ui::CanvasZoom::Original().DotEdge(dot); }

void QtDotPainter::FillRect(const Rect& dots, Color color) {
    // An empty or inverted rectangle draws nothing.
    if (dots.right <= dots.left || dots.bottom <= dots.top) return;
    const int left = PixelEdge(dots.left);
    const int top = PixelEdge(dots.top);
    // Width and height are differences of edges, so they stay right even if dots are not all the
    // same number of pixels wide.
    painter_.fillRect(QRect(left, top, PixelEdge(dots.right) - left, PixelEdge(dots.bottom) - top),
                      QColor(palette_.Of(color)));
}

void QtDotPainter::SetPixel(int x, int y, Color color) { FillRect({x, y, x + 1, y + 1}, color); }

template <class IsSet>
void QtDotPainter::PaintDots(Point topLeft, int widthDots, int heightDots, Color dot, Color ground, IsSet isSet) {
    if (widthDots <= 0 || heightDots <= 0) return;
    const int left = PixelEdge(topLeft.x);
    const int top = PixelEdge(topLeft.y);
    const int width = PixelEdge(topLeft.x + widthDots) - left;
    const int height = PixelEdge(topLeft.y + heightDots) - top;
    // The scratch image only grows, up to the largest area seen, and is reused; only its top-left
    // width × height part is drawn.
    if (scratch_.width() < width || scratch_.height() < height) {
        scratch_ = QImage(std::max(width, scratch_.width()), std::max(height, scratch_.height()), QImage::Format_RGB32);
    }
    const QRgb on = palette_.Of(dot);
    const QRgb off = palette_.Of(ground);
    std::vector<int> columnOf(static_cast<std::size_t>(width));
    // Each pixel column's dot column is worked out once, outside the row loop, rather than once
    // per pixel.
    for (int px = 0; px < width; ++px) columnOf[static_cast<std::size_t>(px)] = DotOfPixel(left + px) - topLeft.x;
    for (int py = 0; py < height; ++py) {
        const int row = DotOfPixel(top + py) - topLeft.y;
        auto* line = reinterpret_cast<QRgb*>(scratch_.scanLine(py));
        for (int px = 0; px < width; ++px) line[px] = isSet(row, columnOf[static_cast<std::size_t>(px)]) ? on : off;
    }
    painter_.drawImage(QPoint(left, top), scratch_, QRect(0, 0, width, height));
}

void QtDotPainter::Glyph(Point topLeft, const ColumnGlyph& glyph, int scale, Color dot, Color ground) {
    if (scale <= 0) return;
    // Each glyph dot becomes scale × scale dots: with scale 2, dot row 3 reads glyph row 1.
    PaintDots(topLeft, glyph.width * scale, glyph.Height() * scale, dot, ground,
              [&](int row, int column) { return glyph.At(row / scale, column / scale); });
}

void QtDotPainter::Bitmap(Point topLeft, const RowBitmap& bitmap, Color dot, Color ground) {
    PaintDots(topLeft, bitmap.width, bitmap.height, dot, ground,
              [&](int row, int column) { return bitmap.At(row, column); });
}

}  // namespace kelvo::ui
