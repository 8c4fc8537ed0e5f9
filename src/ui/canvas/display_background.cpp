#include "ui/canvas/display_background.h"

#include <QLinearGradient>
#include <QPainter>

#include "ui/canvas/qt_dot_painter.h"

namespace kelvo::ui {
namespace {

const QColor kGlassTop(204, 215, 197);
const QColor kGlassBottom(190, 202, 184);
// The gaps between the dots: a shade lighter than the glass, so the grid shows only up close.
const QColor kDotGap(255, 255, 255, 34);

}  // namespace

QImage DisplayBackground(CanvasSize canvas) {
    QImage image(canvas.width, canvas.height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient glass(0, 0, 0, canvas.height);
    glass.setColorAt(0, kGlassTop);
    glass.setColorAt(1, kGlassBottom);
    p.fillRect(image.rect(), glass);
    p.setPen(kDotGap);
    // A gap line on the first pixel of every dot after the first, across and down.
    for (int dot = 1; dot < canvas.WidthDots(); ++dot) {
        const int x = QtDotPainter::PixelEdge(dot);
        p.drawLine(x, 0, x, canvas.height - 1);
    }
    for (int dot = 1; dot < canvas.HeightDots(); ++dot) {
        const int y = QtDotPainter::PixelEdge(dot);
        p.drawLine(0, y, canvas.width - 1, y);
    }
    return image;
}

}  // namespace kelvo::ui
