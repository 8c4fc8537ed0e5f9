#pragma once
#include <QImage>
#include <QPainter>

#include "elements/painter.h"
#include "ui/drawing/panel_palette.h"

namespace kelvo::ui {

// The painter interface on a QPainter at 2.25 pixels per dot, in the panel's palette: a dot at
// (x, y) fills the pixels whose centres lie in [x * 2.25, (x + 1) * 2.25) across and likewise
// down, so four dots take nine pixels and neighbouring dots never overlap or leave a gap. A whole
// screen is drawn faster and at any zoom through ui::PanelPicture.
class QtDotPainter final : public Painter {
public:
    explicit QtDotPainter(QPainter& painter, const ui::PanelPalette& palette = ui::PanelPalette::Standard())
        : painter_(painter), palette_(palette) {}

    // The first pixel of the dot at `dot` along one axis.
    static int PixelEdge(int dot);

    void FillRect(const Rect& dots, Color color) override;
    void SetPixel(int x, int y, Color color) override;
    void Glyph(Point topLeft, const ColumnGlyph& glyph, int scale, Color dot, Color ground) override;
    void Bitmap(Point topLeft, const RowBitmap& bitmap, Color dot, Color ground) override;

private:
    // Paints `widthDots` x `heightDots` dots from `topLeft` in one image; `isSet(row, column)`
    // tells each dot's colour.
    template <class IsSet>
    void PaintDots(Point topLeft, int widthDots, int heightDots, Color dot, Color ground, IsSet isSet);

    QPainter& painter_;
    const ui::PanelPalette& palette_;
    QImage scratch_;
};

}  // namespace kelvo::ui
