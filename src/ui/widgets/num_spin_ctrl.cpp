/*
 * Builds the up and down arrow buttons stacked in a column and passes settings and steps on to a
 * CNumEdit buddy. Every forwarding call does nothing until SetBuddy has given a buddy. buddy_ is a
 * QPointer, so a buddy that has been destroyed reads as null and is skipped.
 */
#include "ui/widgets/num_spin_ctrl.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "ui/widgets/num_edit.h"

namespace kelvo::ui {

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // While an arrow is held, its clicked signal repeats, and each repeat steps the buddy once
    // more.
    button->setAutoRepeat(true);
    // The buddy keeps the focus, so that typing goes on where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // A narrow fixed width keeps the arrows from taking space away from the box.
    button->setFixedWidth(16);
    return button;
}

}  // namespace

CNumSpinCtrl::CNumSpinCtrl(QWidget* parent)
    : QWidget(parent), up_(MakeArrow(Qt::UpArrow, this)), down_(MakeArrow(Qt::DownArrow, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    // Up steps by +1 and down by -1; the buddy turns these counts into its own step size.
    connect(up_, &QToolButton::clicked, this, [this] { StepBuddy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBuddy(-1); });
}

void CNumSpinCtrl::SetBuddy(CNumEdit* buddy) { buddy_ = buddy; }

void CNumSpinCtrl::SetRange(double minimum, double maximum) {
    if (buddy_) buddy_->SetRange(minimum, maximum);
}

void CNumSpinCtrl::SetValue(std::int64_t value) {
    if (buddy_) buddy_->SetValue(value);
}

void CNumSpinCtrl::SetStep(int step) {
    if (buddy_) buddy_->SetStep(step);
}

void CNumSpinCtrl::SetHex(bool on, int protocol) {
    if (buddy_) buddy_->SetHex(on, protocol);
}

// The buddy is shown or hidden together with the arrows.
void CNumSpinCtrl::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (buddy_) buddy_->setVisible(visible);
}

// A disabled buddy (a one-value range) is not stepped.
void CNumSpinCtrl::StepBuddy(int n) {
    if (buddy_ && buddy_->isEnabled()) buddy_->Step(n);
}

}  // namespace kelvo::ui
