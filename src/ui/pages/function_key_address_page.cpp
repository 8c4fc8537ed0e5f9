/*
 * Builds the coil group of a function key: station, area, address with sub-address, sub-type, four
 * coil-operation radio buttons and a set value with its format. Each number box comes from
 * NumberAt as an edit paired with a buddy spin control. Edits to those boxes and activations of
 * the three combos are re-emitted as edited, carrying the control itself. A click on an operation
 * button emits operationChosen with its index 0 to 3. The page holds no element data; its owner
 * binds the controls and reacts to these two signals.
 */
#include "ui/pages/function_key_address_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"

namespace kelvo::ui {

CFunctionKeyAddressPage::CFunctionKeyAddressPage(QWidget* parent) : QGroupBox(QStringLiteral("线圈"), parent) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("局号:"), this), 0, 0);
    station_ = NumberAt(*grid, 0, 1, nullptr);
    grid->addWidget(new QLabel(QStringLiteral("类型:"), this), 1, 0);
    area_ = new CBoundIndexCombo(this);
    grid->addWidget(area_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("地址:"), this), 2, 0);
    address_ = NumberAt(*grid, 2, 1, nullptr);
    // Only the sub-address and the value keep their spin controls, in subAddressArrows_ and
    // valueArrows_; station and address pass null.
    subAddress_ = NumberAt(*grid, 2, 2, &subAddressArrows_);
    subTypeLabel_ = new QLabel(QStringLiteral("子类型:"), this);
    grid->addWidget(subTypeLabel_, 3, 0);
    subType_ = new CBoundIndexCombo(this);
    grid->addWidget(subType_, 3, 1);
    const QString operations[] = {QStringLiteral("设定为ON"), QStringLiteral("设定为OFF"), QStringLiteral("取反"),
                                  QStringLiteral("瞬时ON")};
    auto* operationRow = new QHBoxLayout;
    for (int op = 0; op < 4; ++op) {
        operations_[op] = new QRadioButton(operations[op], this);
        operationRow->addWidget(operations_[op]);
        // The index is captured by value, so each button reports its own operation in caption
        // order: 0 on, 1 off, 2 toggle, 3 momentary on.
        connect(operations_[op], &QRadioButton::clicked, this, [this, op] { emit operationChosen(op); });
    }
    // The operation row spans all three grid columns of row 4.
    grid->addLayout(operationRow, 4, 0, 1, 3);
    valueLabel_ = new QLabel(QStringLiteral("参数:"), this);
    grid->addWidget(valueLabel_, 5, 0);
    value_ = NumberAt(*grid, 5, 1, &valueArrows_);
    format_ = new CBoundIndexCombo(this);
    grid->addWidget(format_, 5, 2);
    for (CBoundIndexCombo* combo : {area_, subType_, format_}) {
        connect(combo, &QComboBox::activated, this, [this, combo] { emit edited(combo); });
    }
}

// Makes a number edit with a spin control set as its buddy and places them side by side with no
// spacing in one grid cell. When arrows is non-null, the spin control is written to it. The
// returned edit reports its edits through this page's edited signal.
CNumEdit* CFunctionKeyAddressPage::NumberAt(QGridLayout& grid, int row, int column, CNumSpinCtrl** arrows) {
    auto* edit = new CNumEdit(this);
    auto* spin = new CNumSpinCtrl(this);
    spin->SetBuddy(edit);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(edit);
    pair->addWidget(spin);
    grid.addLayout(pair, row, column);
    connect(edit, &CNumEdit::ValueEdited, this, [this, edit] { emit edited(edit); });
    if (arrows) *arrows = spin;
    return edit;
}

}  // namespace kelvo::ui
