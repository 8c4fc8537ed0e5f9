/*
 * Two helpers that create a CNumEdit and a CNumSpinCtrl, make the box the arrows' buddy and set
 * them side by side with no spacing between them.
 */
#include "ui/widgets/number_pair.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"

namespace kelvo::ui {

// The widgets are parented to `parent`, and the row's layout is handed to `grid`.
CNumEdit* AddNumberPair(QGridLayout& grid, int row, int column, QWidget* parent, int width, CNumSpinCtrl** spin) {
    auto* edit = new CNumEdit(parent);
    edit->setFixedWidth(width);
    auto* arrows = new CNumSpinCtrl(parent);
    arrows->SetBuddy(edit);
    arrows->setFixedHeight(edit->sizeHint().height());  // the arrows would grow the row otherwise
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(edit);
    pair->addWidget(arrows);
    // The stretch keeps the pair at the left of a cell that is wider than the pair.
    pair->addStretch(1);
    grid.addLayout(pair, row, column);
    if (spin) *spin = arrows;
    return edit;
}

// With zero margins the row lines up with the other cells of the grid. The two widgets are also
// returned through the reference parameters.
QWidget* NumberRowWidget(QWidget* parent, CNumEdit*& edit, CNumSpinCtrl*& spin) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    edit = new CNumEdit(row);
    spin = new CNumSpinCtrl(row);
    spin->SetBuddy(edit);
    spin->setFixedHeight(edit->sizeHint().height());  // the arrows would grow the row otherwise
    layout->addWidget(edit);
    layout->addWidget(spin);
    return row;
}

}  // namespace kelvo::ui
