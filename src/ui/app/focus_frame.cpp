/*
 * Wraps one widget in a frame that draws a highlight-coloured border while the application's
 * keyboard focus is inside it. The constructor lays out the content with margins equal to the
 * border width and listens to QApplication::focusChanged. Each focus change recomputes active_ and
 * repaints only when it flips, and paintEvent draws the border only while active_ is set.
 */
#include "ui/app/focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

namespace kelvo::ui {
namespace {

constexpr int kWidth = 2;

}  // namespace

CFocusFrame::CFocusFrame(QWidget* content, QWidget* parent) : QFrame(parent), content_(content) {
    auto* layout = new QVBoxLayout(this);
    // Margins equal to the pen width leave room for the border, so the content never covers it.
    layout->setContentsMargins(kWidth, kWidth, kWidth, kWidth);
    layout->setSpacing(0);
    layout->addWidget(content);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

void CFocusFrame::OnFocusChanged(QWidget* now) {
    // isAncestorOf also counts focus on nested children. A null widget, meaning focus has left the
    // application, counts as outside.
    const bool inside = now && isAncestorOf(now);
    if (inside == active_) return;
    active_ = inside;
    update();
}

void CFocusFrame::paintEvent(QPaintEvent*) {
    if (!active_) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), kWidth));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so an inset of half the width keeps the whole
    // 2-pixel line inside the widget.
    p.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}

}  // namespace kelvo::ui
