#pragma once
#include <QStringList>
#include <QWidget>

#include "elements/draw_context.h"
#include "elements/geometry.h"
#include "ui/drawing/canvas_zoom.h"
#include "ui/drawing/panel_picture.h"

namespace kelvo::ui {

class CanvasHost;

// The panel's display at the chosen zoom: the current screen's elements as the panel shows them,
// with the selection's outline or the insert rectangle. The mouse goes to the view's tool of the
// moment in the editing rules' canvas pixels; this is the one place that converts to them.
class CCanvasArea : public QWidget {
    Q_OBJECT
public:
    // Room around the panel for the selection's outline.
    static constexpr int kMargin = 4;

    explicit CCanvasArea(CanvasHost& view, QWidget* parent = nullptr);
    // Sizes the area for a protocol's panel (192 or 128 dots wide).
    void SetCanvas(CanvasSize size);
    CanvasSize canvas() const { return canvas_; }
    // The font files the texts are drawn from; they must outlive the area.
    void SetDrawContext(const DrawContext& context) { drawContext_ = context; }
    const DrawContext& drawContext() const { return drawContext_; }

    // View settings, not edits.
    const PanelLook& look() const { return look_; }
    void SetZoom(CanvasZoom zoom);
    void SetPalette(const PanelPalette& palette);
    void SetCellGrid(bool on);
    // The largest whole zoom at which the panel fits `area` (margins included).
    CanvasZoom FitZoom(QSize area) const;

    // A point of the widget in the editing rules' canvas pixels, and in dots.
    Point ToCanvasPixels(QPointF widgetPoint) const;
    Point ToDots(QPointF widgetPoint) const;
    // The widget pixels the dots of `pixels` (a rectangle in canvas pixels) cover.
    QRect WidgetRect(const Rect& pixels) const;

signals:
    void zoomChanged();
    // The pointer is over the panel at dot (x, y); or has left it.
    void pointerAt(int x, int y);
    void pointerLeft();
    // Picture files were dropped at `canvasPixels`.
    void picturesDropped(const QStringList& paths, QPoint canvasPixels);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateSize();
    // The zoom in this screen's pixels (see CanvasZoom::OnScreen) and the widget size it gives.
    CanvasZoom ScreenZoom() const;
    QSize CanvasPixels() const;
    QPointF PanelPoint(QPointF widgetPoint) const;
    void PaintFrames(QPainter& painter);

    CanvasHost& view_;
    CanvasSize canvas_;
    bool hasCanvas_ = false;
    DrawContext drawContext_;
    PanelLook look_;
};

// The picture files among dropped `urls` (.bmp, .png); empty unless every one is a picture.
QStringList DroppedPictures(const QList<QUrl>& urls);

}  // namespace kelvo::ui
