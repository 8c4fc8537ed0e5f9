/*
 * Paints the current screen's elements as a dot raster scaled by the zoom, inside a fixed margin,
 * and turns mouse, wheel, key and drop input into calls on the host view and its active tool.
 * Elements are drawn into a DotRaster in canvas dots and turned into an image at the device zoom.
 * Selection outlines, the insert rectangle and the rubber band are then drawn over it. Positions
 * go the other way: PanelPoint strips the margin, and the screen zoom converts the result to
 * canvas pixels or dots. The widget's size is fixed to the zoomed canvas plus margins and is
 * recomputed when the zoom, the canvas or the screen scale changes.
 */
#include "ui/canvas/canvas_area.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "project/group_edit.h"
#include "project/project.h"
#include "ui/canvas/canvas_host.h"
#include "ui/canvas/canvas_tool.h"
#include "ui/document/dorva_doc.h"
#include "ui/drawing/dot_raster.h"

namespace kelvo::ui {
namespace {

constexpr int kOutline = 2;  // the selection's outline, in pixels outside the element

// Fills a band `width` pixels wide just outside `r`.
void OutlineOutside(QPainter& p, const QRect& r, int width, const QColor& colour) {
    // The top and bottom bands span the corners, while the side bands cover only the rectangle's
    // height, so no corner is filled twice. With r at (10,10), size 20x5 and width 2, the top band
    // is 24x2 at (8,8), and the bottom one starts at y=15.
    p.fillRect(r.left() - width, r.top() - width, r.width() + 2 * width, width, colour);
    p.fillRect(r.left() - width, r.bottom() + 1, r.width() + 2 * width, width, colour);
    p.fillRect(r.left() - width, r.top(), width, r.height(), colour);
    p.fillRect(r.right() + 1, r.top(), width, r.height(), colour);
}

// Small squares on the corners of the head of several selected.
void PaintHandles(QPainter& p, const QRect& r, const QColor& colour) {
    constexpr int kHandle = 6;
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        // Each square is centred on its corner: a 6-pixel square at corner (40,20) covers 37..42
        // by 17..22.
        p.fillRect(QRect(0, 0, kHandle, kHandle).translated(corner - QPoint(kHandle / 2, kHandle / 2)), colour);
    }
}

}  // namespace

CCanvasArea::CCanvasArea(CanvasHost& view, QWidget* parent)
    : QWidget(parent), view_(view), canvas_(CanvasSize::ForProtocol(0)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    // Holds because paintEvent fills the whole rect before drawing anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateSize();
}

void CCanvasArea::SetCanvas(CanvasSize size) {
    canvas_ = size;
    hasCanvas_ = true;
    UpdateSize();
    update();
}

void CCanvasArea::SetZoom(CanvasZoom zoom) {
    // An unchanged zoom emits nothing, so zoomChanged fires only on a real change.
    if (zoom == look_.zoom) return;
    look_.zoom = zoom;
    UpdateSize();
    update();
    emit zoomChanged();
}

void CCanvasArea::SetPalette(const PanelPalette& palette) {
    // Stores the address, not a copy, so the palette must stay alive while this widget paints with
    // it.
    look_.palette = &palette;
    update();
}

void CCanvasArea::SetCellGrid(bool on) {
    look_.cellGrid = on;
    update();
}

CanvasZoom CCanvasArea::FitZoom(QSize area) const {
    // The margins come off the area first, so the fitted canvas plus its margins fits the area.
    return CanvasZoom::Fit(area - QSize(2 * kMargin, 2 * kMargin), QSize(canvas_.WidthDots(), canvas_.HeightDots()));
}

// Every widget-space size and mapping goes through this zoom, adjusted for the device pixel ratio;
// painting uses OnDevice instead.
CanvasZoom CCanvasArea::ScreenZoom() const { return look_.zoom.OnScreen(devicePixelRatioF()); }

QSize CCanvasArea::CanvasPixels() const {
    const CanvasZoom zoom = ScreenZoom();
    return {zoom.DotEdge(canvas_.WidthDots()) + 2 * kMargin, zoom.DotEdge(canvas_.HeightDots()) + 2 * kMargin};
}

// A fixed size makes the scroll area scroll rather than squeeze the canvas.
void CCanvasArea::UpdateSize() { setFixedSize(CanvasPixels()); }

QPointF CCanvasArea::PanelPoint(QPointF widgetPoint) const { return widgetPoint - QPointF(kMargin, kMargin); }

Point CCanvasArea::ToCanvasPixels(QPointF widgetPoint) const {
    return ScreenZoom().ToCanvasPixels(PanelPoint(widgetPoint));
}

Point CCanvasArea::ToDots(QPointF widgetPoint) const { return ScreenZoom().ToDots(PanelPoint(widgetPoint)); }

QRect CCanvasArea::WidgetRect(const Rect& pixels) const {
    return ScreenZoom().PixelsOf(DotRect(pixels)).translated(kMargin, kMargin);
}

bool CCanvasArea::event(QEvent* event) {
    // Tab belongs to the selection here, not to the focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void CCanvasArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // Without a canvas or an open project, only the background shows.
    if (!hasCanvas_ || !view_.document().project().projectOpen) return;
    DotRaster dots(canvas_.WidthDots(), canvas_.HeightDots());
    if (const CMainView* screen = view_.CurrentScreen()) {
        // Tail first, so the head (the selected element) ends on top.
        for (auto it = screen->elements.rbegin(); it != screen->elements.rend(); ++it) (*it)->Draw(dots, drawContext_);
    }
    // Drawn in device pixels, a whole number a dot, and placed without scaling.
    const qreal ratio = devicePixelRatioF();
    if (size() != CanvasPixels()) UpdateSize();  // moved to a screen of another scale
    PanelLook device = look_;
    device.zoom = look_.zoom.OnDevice(ratio);
    QImage picture = PanelPicture(dots, device);
    picture.setDevicePixelRatio(ratio);
    p.drawImage(QPoint(kMargin, kMargin), picture);
    PaintFrames(p);
}

void CCanvasArea::PaintFrames(QPainter& p) {
    const QColor frame = look_.palette->frame;
    const std::vector<CBase*> group = view_.document().session().SelectedGroup();
    // Several selected: a thin outline each, the head's outline with handles at its corners.
    for (auto it = group.rbegin(); it != group.rend(); ++it) {
        const QRect r = WidgetRect((*it)->rect);
        // Reverse iteration ends at the group's first element, the head, so the head is painted
        // last and gets the thick outline; a lone selected element gets it too.
        const bool head = it + 1 == group.rend();
        OutlineOutside(p, r, head || group.size() == 1 ? kOutline : 1, frame);
        if (head && group.size() > 1) PaintHandles(p, r, frame);
    }
    if (view_.insertKind()) {
        p.setPen(QPen(frame, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The adjustment puts the one-pixel dashed line just outside all four edges of the insert
        // rectangle.
        p.drawRect(WidgetRect(view_.insertRect()).adjusted(-1, -1, 0, 0));
    }
    if (const auto band = view_.BandRect()) {
        const Rect dots = group_edit::BandDots({band->left, band->top}, {band->right, band->bottom});
        p.setPen(QPen(frame, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The -1 on the right and bottom keeps the dashed line inside the band, since drawRect's
        // pen reaches one pixel past the rectangle.
        p.drawRect(ScreenZoom().PixelsOf(dots).translated(kMargin, kMargin).adjusted(0, 0, -1, -1));
    }
}

void CCanvasArea::mousePressEvent(QMouseEvent* event) {
    // Right and middle presses, and any press while no project is open, do nothing.
    if (event->button() != Qt::LeftButton || !view_.document().project().projectOpen) return;
    // Focus comes first, so key presses after a click reach this widget.
    setFocus(Qt::MouseFocusReason);
    view_.ActiveTool().Press(ToCanvasPixels(event->position()), event->modifiers());
    update();
}

void CCanvasArea::mouseMoveEvent(QMouseEvent* event) {
    if (!view_.document().project().projectOpen) return;
    const Point dot = ToDots(event->position());
    // Dots outside the canvas, the margin included, report pointerLeft instead of a position.
    if (dot.x >= 0 && dot.y >= 0 && dot.x < canvas_.WidthDots() && dot.y < canvas_.HeightDots()) {
        emit pointerAt(dot.x, dot.y);
    } else {
        emit pointerLeft();
    }
    // The tool gets every move, inside the canvas or not, so a drag continues past the canvas
    // edge.
    view_.ActiveTool().Move(ToCanvasPixels(event->position()));
}

void CCanvasArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Unlike a press, a release does not depend on an open project.
    view_.ActiveTool().Release();
    update();
}

// A double click is two presses for the tools, never an extra command.
void CCanvasArea::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CCanvasArea::leaveEvent(QEvent*) { emit pointerLeft(); }

void CCanvasArea::wheelEvent(QWheelEvent* event) {
    // Without Ctrl, or with a wheel turned only sideways, the event is ignored and goes on to the
    // parent, which scrolls the area.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    SetZoom(event->angleDelta().y() > 0 ? look_.zoom.In() : look_.zoom.Out());
    event->accept();
}

void CCanvasArea::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier counts as none, so keypad Enter is handled like Return.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Delete:
            // The selected element when there is one, else the current screen.
            if (!view_.DeleteSelected()) view_.DeleteScreen();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter moves the focus to the properties only while an element is selected (index 0
            // or more).
            if (view_.selectedElement() >= 0) view_.FocusProperties();
            return;
        default: QWidget::keyPressEvent(event);
    }
}

void CCanvasArea::dragEnterEvent(QDragEnterEvent* event) {
    // Accepts the drag only when every dropped URL is a local .bmp or .png, so a single other file
    // refuses the whole drag.
    if (view_.document().project().projectOpen && !DroppedPictures(event->mimeData()->urls()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CCanvasArea::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void CCanvasArea::dropEvent(QDropEvent* event) {
    const QStringList pictures = DroppedPictures(event->mimeData()->urls());
    // Checked again, since the drop carries its own data.
    if (pictures.isEmpty()) return;
    event->acceptProposedAction();
    // The drop point is passed on in canvas pixels, not widget pixels.
    const Point at = ToCanvasPixels(event->position());
    emit picturesDropped(pictures, QPoint(at.x, at.y));
}

QStringList DroppedPictures(const QList<QUrl>& urls) {
    QStringList pictures;
    for (const QUrl& url : urls) {
        // The first URL that is not a local .bmp or .png file makes the whole result empty; with
        // no URLs at all, the list is empty too.
        const QString path = url.toLocalFile();
        if (!url.isLocalFile() || !(path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ||
                                    path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))) {
            return {};
        }
        pictures.append(path);
    }
    return pictures;
}

}  // namespace kelvo::ui
