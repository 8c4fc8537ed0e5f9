#pragma once
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"

class QGridLayout;
class QWidget;

namespace kelvo::ui {

// The width of the number boxes of the property pages: five digits and a sign.
inline constexpr int kNumberBoxWidth = 64;

// A number box of `width` pixels with its spin arrows right beside it, put in one grid cell.
// The arrows are returned through `spin` when it is given.
CNumEdit* AddNumberPair(QGridLayout& grid, int row, int column, QWidget* parent, int width,
                        CNumSpinCtrl** spin = nullptr);

// A number box and its arrows in a widget of their own, for a dialog's grid.
QWidget* NumberRowWidget(QWidget* parent, CNumEdit*& edit, CNumSpinCtrl*& spin);

// Shows `value` in the pair within [minimum, maximum] and binds the box to it. The range is set
// while unbound, so that clamping the value shown before cannot overwrite `value`.
template <typename T>
void ShowBoundNumber(CNumSpinCtrl& spin, double minimum, double maximum, T& value) {
    spin.buddy()->Bind({});
    spin.SetRange(minimum, maximum);
    spin.buddy()->Bind(&value);
    spin.SetValue(value);
}

}  // namespace kelvo::ui
