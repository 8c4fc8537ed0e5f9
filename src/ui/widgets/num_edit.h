#pragma once
#include <QLineEdit>
#include <cstdint>

#include "support/num_edit_rules.h"

namespace kelvo::ui {

// A numeric box bound to a variable: it keeps the variable equal to a valid text while the user
// types and takes back a keystroke that finds the text malformed or out of range. A box the user
// leaves with a text it cannot keep shows the stored value again at once, with a note in the
// window's status bar: it never shows one value and stores another.
class CNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CNumEdit(QWidget* parent = nullptr);

    // With minimum >= maximum the box is disabled and shows the maximum; otherwise a value shown
    // outside the new range is clamped into it (and written into the bound variable).
    void SetRange(double minimum, double maximum);
    // Shows the value (clamped) and writes it into the bound variable.
    void SetValue(std::int64_t value);
    // The value of the text; 0 when the text is not valid.
    std::int64_t GetValue() const;
    kelvo::NumValidity Validate() const;
    void SetStep(int step) { rules_.SetStep(step); }
    // Hex mode switches octal mode off unless `protocol` is the one with octal addresses.
    void SetHex(bool on, int protocol);
    void SetOctal(bool on);
    void SetSigned(bool on);
    // Moves the value by n steps and shows it; the arrows of the spin control call this.
    void Step(int n);
    // The variable kept equal to the value; replaces any earlier binding. The text is unchanged.
    void Bind(kelvo::NumBinding binding) { rules_.Bind(binding); }
    // Binds `field` with a new range and shows `value`; a box in which the user is typing that
    // very value keeps its text (a page refilled after each keystroke).
    void BindAndShow(kelvo::NumBinding field, double minimum, double maximum, std::int64_t value);

    // False until a value was shown: such a box has nothing to confirm.
    bool HasValue() const { return hasValue_; }
    // Set while the user edits the box.
    bool IsFocused() const { return focused_; }
    // What leaving the box does: a text that is not valid gives way to the stored value, and the
    // note says why. True when the text had to give way.
    bool Settle();
    const kelvo::NumEditRules& rules() const { return rules_; }

signals:
    // The user changed the value (typing or stepping); the bound variable holds it already.
    void ValueEdited(qint64 value);
    // Settle() brought the stored value back; `note` (also shown in the status bar) says why.
    void Restored(const QString& note);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnTextChanged();
    void ShowValue(std::int64_t value);
    void RestoreLastValid();

    kelvo::NumEditRules rules_;
    std::int64_t lastValid_ = 0;
    bool hasValue_ = false;
    bool focused_ = false;
    bool showing_ = false;  // the program is setting the text
};

}  // namespace kelvo::ui
