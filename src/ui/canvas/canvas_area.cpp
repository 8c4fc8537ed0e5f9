#include "ui/canvas/canvas_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

#include "project/project.h"
#include "ui/canvas/canvas_tool.h"
#include "ui/canvas/display_background.h"
#include "ui/canvas/dorva_view.h"
#include "ui/canvas/qt_dot_painter.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {
namespace {

// A colour the panel's dots never take, so the frame shows on dark (inverse) elements as on light.
const QColor kFrameColour(0, 90, 220);

Point CanvasPoint(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

CCanvasArea::CCanvasArea(CDorvaView& view, QWidget* parent)
    : QWidget(parent), view_(view), canvas_(CanvasSize::ForProtocol(0)) {
    setFixedSize(canvas_.width, canvas_.height);
    setMouseTracking(true);
}

void CCanvasArea::SetCanvas(CanvasSize size) {
    canvas_ = size;
    hasCanvas_ = true;
    setFixedSize(size.width, size.height);
    update();
}

void CCanvasArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!hasCanvas_ || !view_.document().project().projectOpen) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    if (background_.size() != size()) background_ = DisplayBackground(canvas_);
    p.drawImage(0, 0, background_);
    PaintScreen(p);
}

void CCanvasArea::PaintScreen(QPainter& p) {
    const CMainView* screen = view_.CurrentScreen();
    if (screen) {
        QtDotPainter dots(p);
        // Tail first, so the head (the selected element) ends on top.
        for (auto it = screen->elements.rbegin(); it != screen->elements.rend(); ++it) (*it)->Draw(dots, drawContext_);
    }
    std::optional<Rect> frame;
    if (view_.insertKind()) frame = view_.insertRect();
    if (screen && view_.selectedElement() == 0 && !screen->elements.empty()) frame = screen->elements.front()->rect;
    if (!frame) return;
    p.setPen(QPen(kFrameColour, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame->left, frame->top, frame->right - frame->left - 1, frame->bottom - frame->top - 1);
}

void CCanvasArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !view_.document().project().projectOpen) return;
    view_.screenList().setFocus();
    view_.ActiveTool().Press(CanvasPoint(event));
    update();
}

void CCanvasArea::mouseMoveEvent(QMouseEvent* event) {
    if (!view_.document().project().projectOpen) return;
    view_.ActiveTool().Move(CanvasPoint(event));
}

void CCanvasArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    view_.ActiveTool().Release();
    update();
}

// A double click is two presses for the tools, never an extra command.
void CCanvasArea::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace kelvo::ui
