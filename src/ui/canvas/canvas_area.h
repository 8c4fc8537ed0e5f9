#pragma once
#include <QImage>
#include <QWidget>

#include "elements/draw_context.h"
#include "elements/geometry.h"

namespace kelvo::ui {

class CDorvaView;

// The panel's display at screen scale: the current screen's elements as the panel shows them,
// over a picture of the blank display, with the selection frame or the insert rectangle. The
// mouse goes to the view's tool of the moment.
class CCanvasArea : public QWidget {
    Q_OBJECT
public:
    explicit CCanvasArea(CDorvaView& view, QWidget* parent = nullptr);
    // Sizes the area for a protocol's panel (192 or 128 dots wide).
    void SetCanvas(CanvasSize size);
    CanvasSize canvas() const { return canvas_; }
    // The font files the texts are drawn from; they must outlive the area.
    void SetDrawContext(const DrawContext& context) { drawContext_ = context; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void PaintScreen(QPainter& painter);

    CDorvaView& view_;
    CanvasSize canvas_;
    bool hasCanvas_ = false;
    DrawContext drawContext_;
    QImage background_;  // the blank display at the canvas's size
};

}  // namespace kelvo::ui
