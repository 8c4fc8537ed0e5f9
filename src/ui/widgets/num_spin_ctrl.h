#pragma once
#include <QPointer>
#include <QWidget>
#include <cstdint>

class QToolButton;

namespace kelvo::ui {
class CNumEdit;

// The up and down arrows beside a CNumEdit (its buddy): each click, or each repeat while an arrow
// is held, steps the buddy by one step; the upper arrow increases. Range, value, step and hex
// settings given to the arrows go to the buddy, and showing or hiding them shows or hides it.
class CNumSpinCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CNumSpinCtrl(QWidget* parent = nullptr);

    void SetBuddy(CNumEdit* buddy);
    CNumEdit* buddy() const { return buddy_; }

    void SetRange(double minimum, double maximum);
    void SetValue(std::int64_t value);
    void SetStep(int step);
    void SetHex(bool on, int protocol);

    void setVisible(bool visible) override;

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

private:
    void StepBuddy(int n);

    QPointer<CNumEdit> buddy_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace kelvo::ui
