#pragma once
#include <QGroupBox>

class QRadioButton;

namespace kelvo::ui {
class CNumEdit;
class CNumSpinCtrl;

// The function key's screen-jump sub-page "画面": where the key jumps, and the screen number.
// It only holds the controls; the function key page binds them and reports their changes.
class CFunctionJumpPage : public QGroupBox {
    Q_OBJECT
public:
    explicit CFunctionJumpPage(QWidget* parent = nullptr);

    // By jump kind: "画面", "报警列表", "时间/日期".
    QRadioButton& kindButton(int jumpKind) { return *kinds_[jumpKind]; }
    CNumEdit& screenEdit() { return *screen_; }
    CNumSpinCtrl& screenArrows() { return *arrows_; }

signals:
    // The user chose a jump kind.
    void kindChosen(int jumpKind);
    // The user changed the screen number.
    void screenEdited();

private:
    QRadioButton* kinds_[3];
    CNumEdit* screen_;
    CNumSpinCtrl* arrows_;
};

}  // namespace kelvo::ui
