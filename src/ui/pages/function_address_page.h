#pragma once
#include <QGroupBox>

class QGridLayout;
class QLabel;
class QRadioButton;

namespace kelvo::ui {
class CAddressControls;
class CBoundIndexCombo;
class CNumEdit;
class CNumSpinCtrl;

// The function key's set-coil and set-register sub-page "线圈": the PLC address, the coil
// operation and the value with its number format. It only holds the controls; the function key
// page binds them and reports their changes.
class CFunctionAddressPage : public QGroupBox {
    Q_OBJECT
public:
    explicit CFunctionAddressPage(QWidget* parent = nullptr);

    CAddressControls& addressControls() { return *address_; }
    // By coil operation: "设定为ON", "设定为OFF", "取反", "瞬时ON".
    QRadioButton& operationButton(int operation) { return *operations_[operation]; }
    QLabel& valueLabel() { return *valueLabel_; }
    CNumEdit& valueEdit() { return *value_; }
    CNumSpinCtrl& valueArrows() { return *valueArrows_; }
    CBoundIndexCombo& formatCombo() { return *format_; }

signals:
    // A control changed what it is bound to; `control` keys the merging of repeated changes.
    void edited(const QObject* control);
    void operationChosen(int operation);

private:
    CNumEdit* NumberAt(QGridLayout& grid, int row, int column, CNumSpinCtrl** arrows);

    CAddressControls* address_;
    QRadioButton* operations_[4];
    QLabel* valueLabel_;
    CNumEdit* value_;
    CNumSpinCtrl* valueArrows_ = nullptr;
    CBoundIndexCombo* format_;
};

}  // namespace kelvo::ui
