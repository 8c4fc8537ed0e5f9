/*
 * Builds the set-coil and set-register sub-page of the function key: address controls, four
 * coil-operation radio buttons, and a value box with its arrows and a format combo. It binds
 * nothing itself: address, value and format changes come out of `edited` with the emitting
 * control, and an operation click comes out of `operationChosen` with its index.
 */
#include "ui/pages/function_address_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "ui/widgets/address_controls.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"

namespace kelvo::ui {

CFunctionAddressPage::CFunctionAddressPage(QWidget* parent) : QGroupBox(QStringLiteral("线圈"), parent) {
    auto* grid = new QGridLayout(this);
    address_ = new CAddressControls(this);
    // The address controls take rows 0 to 3 across all three columns; the operations use row 4 and
    // the value row is row 5.
    grid->addWidget(address_, 0, 0, 4, 3);
    connect(address_, &CAddressControls::edited, this, &CFunctionAddressPage::edited);
    const QString operations[] = {QStringLiteral("设定为ON"), QStringLiteral("设定为OFF"), QStringLiteral("取反"),
                                  QStringLiteral("瞬时ON")};
    auto* operationRow = new QHBoxLayout;
    // The button index is the number that operationChosen emits, following the order of the names
    // above: 0 is "设定为ON", 3 is "瞬时ON".
    for (int op = 0; op < 4; ++op) {
        operations_[op] = new QRadioButton(operations[op], this);
        operationRow->addWidget(operations_[op]);
        connect(operations_[op], &QRadioButton::clicked, this, [this, op] { emit operationChosen(op); });
    }
    grid->addLayout(operationRow, 4, 0, 1, 3);
    valueLabel_ = new QLabel(QStringLiteral("参数:"), this);
    grid->addWidget(valueLabel_, 5, 0);
    value_ = NumberAt(*grid, 5, 1, &valueArrows_);
    format_ = new CBoundIndexCombo(this);
    grid->addWidget(format_, 5, 2);
    // activated fires only on the user's choice, not when the index is set in code, so refilling
    // the combo emits nothing.
    connect(format_, &QComboBox::activated, this, [this] { emit edited(format_); });
}

// This group box has no Edited of its own, so the box reports its changes through the `edited`
// signal, keyed by the box.
CNumEdit* CFunctionAddressPage::NumberAt(QGridLayout& grid, int row, int column, CNumSpinCtrl** arrows) {
    auto* edit = new CNumEdit(this);
    auto* spin = new CNumSpinCtrl(this);
    spin->SetBuddy(edit);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(edit);
    pair->addWidget(spin);
    grid.addLayout(pair, row, column);
    connect(edit, &CNumEdit::ValueEdited, this, [this, edit] { emit edited(edit); });
    // Hands back the arrows only when the caller asks for them.
    if (arrows) *arrows = spin;
    return edit;
}

}  // namespace kelvo::ui
