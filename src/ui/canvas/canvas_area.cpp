#include "ui/canvas/canvas_area.h"

#include <QPainter>

namespace kelvo::ui {

CCanvasArea::CCanvasArea(QWidget* parent) : QWidget(parent), canvas_(CanvasSize::ForProtocol(0)) {
    setFixedSize(canvas_.width + 2, canvas_.height + 2);
}

void CCanvasArea::SetCanvas(CanvasSize size) {
    canvas_ = size;
    hasCanvas_ = true;
    setFixedSize(size.width + 2, size.height + 2);
    update();
}

void CCanvasArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), hasCanvas_ ? Qt::white : palette().color(QPalette::Window));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace kelvo::ui
