#pragma once
#include <QWidget>

#include "elements/geometry.h"

namespace kelvo::ui {

// The panel's display at screen scale; elements are drawn here once the canvas takes shape.
class CCanvasArea : public QWidget {
    Q_OBJECT
public:
    explicit CCanvasArea(QWidget* parent = nullptr);
    // Sizes the area for a protocol's panel (192 or 128 dots wide).
    void SetCanvas(CanvasSize size);
    CanvasSize canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CanvasSize canvas_;
    bool hasCanvas_ = false;
};

}  // namespace kelvo::ui
