#include "ui/widgets/num_edit.h"

#include <QKeyEvent>
#include <QToolTip>

#include "ui/widgets/status_note.h"

namespace kelvo::ui {

using kelvo::NumValidity;

CNumEdit::CNumEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &CNumEdit::OnTextChanged);
}

void CNumEdit::SetRange(double minimum, double maximum) {
    const bool enabled = rules_.SetRange(minimum, maximum);
    setEnabled(enabled);
    // A box that shows no value yet has nothing to clamp: its variable keeps what it holds until
    // the value is set.
    if (!enabled || (hasValue_ && rules_.Clamp(lastValid_) != lastValid_)) SetValue(lastValid_);
}

void CNumEdit::SetValue(std::int64_t value) {
    value = rules_.Clamp(value);
    ShowValue(value);
    rules_.WriteBound(value);
}

void CNumEdit::BindAndShow(kelvo::NumBinding field, double minimum, double maximum, std::int64_t value) {
    // Unbound while the range changes: clamping the old text must not write into the new field.
    Bind(std::monostate{});
    SetRange(minimum, maximum);
    Bind(field);
    const bool typing = hasFocus() && Validate() == NumValidity::Valid && GetValue() == value;
    if (!typing) SetValue(value);
}

std::int64_t CNumEdit::GetValue() const { return rules_.ValueOf(text().toStdString()); }

NumValidity CNumEdit::Validate() const { return rules_.Validate(text().toStdString()); }

// The radix changes how the value is written, so the text is written again.
void CNumEdit::SetHex(bool on, int protocol) {
    rules_.SetHex(on, protocol);
    if (hasValue_) ShowValue(lastValid_);
}

void CNumEdit::SetOctal(bool on) {
    rules_.SetOctal(on);
    if (hasValue_) ShowValue(lastValid_);
}

void CNumEdit::SetSigned(bool on) {
    rules_.SetSigned(on);
    if (hasValue_) ShowValue(rules_.Clamp(lastValid_));
}

void CNumEdit::Step(int n) {
    const std::int64_t value = rules_.Stepped(GetValue(), n);
    SetValue(value);
    emit ValueEdited(value);
}

void CNumEdit::ShowValue(std::int64_t value) {
    lastValid_ = value;
    hasValue_ = true;
    showing_ = true;
    setText(QString::fromStdString(rules_.Format(value)));
    showing_ = false;
}

void CNumEdit::RestoreLastValid() {
    ShowValue(lastValid_);
    selectAll();
}

void CNumEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        Step(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && typed.at(0).isPrint();
    if (character && typed == QLatin1String(" ")) return;
    // A keystroke that finds a text the box cannot keep brings back the last valid value,
    // selected, and is itself dropped, so that the next keystroke replaces the whole text.
    if (character && !kelvo::KeepsTypedText(Validate())) {
        RestoreLastValid();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CNumEdit::OnTextChanged() {
    focused_ = hasFocus();
    if (showing_ || !focused_) return;
    const NumValidity validity = Validate();
    if (validity == NumValidity::Valid) {
        lastValid_ = GetValue();
        rules_.WriteBound(lastValid_);
        emit ValueEdited(lastValid_);
    } else if (!kelvo::KeepsTypedText(validity)) {
        selectAll();
    }
}

bool CNumEdit::Settle() {
    if (!hasValue_ || Validate() == NumValidity::Valid) return false;
    const kelvo::NumSettled settled = rules_.Settle(text().toStdString(), lastValid_);
    ShowValue(settled.value);
    const QString note = QString::fromStdString(settled.note);
    // A dialog of its own has no status bar: the note goes beside the box instead.
    if (!ShowStatusNote(this, note)) QToolTip::showText(mapToGlobal(rect().bottomLeft()), note, this);
    emit Restored(note);
    return true;
}

// A box left empty or with a refused text shows the value its variable holds.
void CNumEdit::focusOutEvent(QFocusEvent* event) {
    focused_ = false;
    Settle();
    QLineEdit::focusOutEvent(event);
}

}  // namespace kelvo::ui
