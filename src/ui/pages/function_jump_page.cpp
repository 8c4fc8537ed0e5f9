/*
 * Builds the screen-jump sub-page of the function key: three jump-kind radio buttons in row 0 and
 * a screen-number box with arrows in row 1. A kind click emits kindChosen with its index, and a
 * screen-number change emits screenEdited. Binding the controls is left to the owning page.
 */
#include "ui/pages/function_jump_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"

namespace kelvo::ui {

CFunctionJumpPage::CFunctionJumpPage(QWidget* parent) : QGroupBox(QStringLiteral("画面"), parent) {
    auto* grid = new QGridLayout(this);
    const QString names[] = {QStringLiteral("画面"), QStringLiteral("报警列表"), QStringLiteral("时间/日期")};
    // The loop index is the jump kind that kindChosen emits and that kindButton takes.
    for (int kind = 0; kind < 3; ++kind) {
        kinds_[kind] = new QRadioButton(names[kind], this);
        grid->addWidget(kinds_[kind], 0, kind);
        connect(kinds_[kind], &QRadioButton::clicked, this, [this, kind] { emit kindChosen(kind); });
    }
    grid->addWidget(new QLabel(QStringLiteral("跳转至:"), this), 1, 0);
    screen_ = new CNumEdit(this);
    arrows_ = new CNumSpinCtrl(this);
    arrows_->SetBuddy(screen_);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(screen_);
    pair->addWidget(arrows_);
    grid->addLayout(pair, 1, 1, 1, 2);
    // Forwards the box's change with no argument; the owning page reads the box itself.
    connect(screen_, &CNumEdit::ValueEdited, this, &CFunctionJumpPage::screenEdited);
}

}  // namespace kelvo::ui
