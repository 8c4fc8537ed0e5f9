/*
 * Keeps a bound GBK string equal to a line edit's text within a byte limit. A key press is first
 * applied by QLineEdit with settling_ set, so that OnTextChanged ignores it. The result is then
 * either stored, if TextLimit::Typed accepts it, or replaced by the text and cursor from before
 * the key. Changes that do not come from a key reach OnTextChanged, which cuts the text to the
 * limit and stores it. Store writes only while a string is bound.
 */
#include "ui/widgets/text_limit_edit.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "support/gbk.h"
#include "ui/widgets/gbk_qstring.h"

namespace kelvo::ui {

using kelvo::ui::GbkToQString;
using kelvo::ui::QStringToGbk;

CTextLimitEdit::CTextLimitEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &CTextLimitEdit::OnTextChanged);
}

// bound_ is cleared and settling_ is set while the new text is shown, so showing the text does not
// write it back into any string. The text is set only when it differs, so the cursor stays where
// it was.
void CTextLimitEdit::BindText(std::string* gbk, std::size_t maxBytes) {
    limit_ = kelvo::TextLimit(maxBytes);
    bound_ = nullptr;
    const QString shown = gbk ? GbkToQString(*gbk) : QString();
    settling_ = true;
    if (shown != text()) setText(shown);
    settling_ = false;
    bound_ = gbk;
    changed_ = false;
    ReserveCounterSpace();
}

QString CTextLimitEdit::CounterText() const {
    // No counter is shown for a limit at or above kDescriptionLimit.
    if (limit_.maxBytes() >= kelvo::TextLimit::kDescriptionLimit) return {};
    // Counts the bytes of the GBK text after it is cut to the limit.
    const std::size_t used = limit_.Limited(text().toStdString()).size();
    return QStringLiteral("%1/%2").arg(used).arg(limit_.maxBytes());
}

// The text stops short of the counter: room for the widest count this limit can show.
void CTextLimitEdit::ReserveCounterSpace() {
    // Reserves room for the widest counter, "max/max". For a limit of 24 this is the width of
    // "24/24" plus 6 pixels.
    const QString widest = CounterText().isEmpty() ? QString() : QStringLiteral("%1/%1").arg(limit_.maxBytes());
    const int room = widest.isEmpty() ? 0 : fontMetrics().horizontalAdvance(widest) + 6;
    setTextMargins(0, 0, room, 0);
}

void CTextLimitEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    const QString counter = CounterText();
    if (counter.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(rect().adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, counter);
}

void CTextLimitEdit::keyPressEvent(QKeyEvent* event) {
    // Saved so that a refused keystroke can put back both the text and the cursor.
    const QString before = text();
    const int cursor = cursorPosition();
    settling_ = true;
    QLineEdit::keyPressEvent(event);
    settling_ = false;
    // Keys that leave the text as it was (arrows, Home) change nothing.
    if (text() == before) return;
    changed_ = true;
    if (auto gbk = limit_.Typed(text().toStdString())) {
        Store(std::move(*gbk));
        return;
    }
    // Typed refused the text. Unencodable is emitted only when GBK cannot hold the text; a text
    // that is only too long is put back without a signal.
    if (!QStringToGbk(text())) emit Unencodable();
    settling_ = true;
    setText(before);
    setCursorPosition(cursor);
    settling_ = false;
}

// Here changes not made by a key, or made by anything other than the box itself, are cut to the
// limit and not refused.
void CTextLimitEdit::OnTextChanged() {
    if (settling_) return;
    changed_ = true;
    if (!QStringToGbk(text())) emit Unencodable();
    std::string gbk = limit_.Limited(text().toStdString());
    const QString shown = GbkToQString(gbk);
    // The text is written again only when the cut changed it.
    if (shown != text()) {
        const int cursor = cursorPosition();
        settling_ = true;
        setText(shown);
        // The cursor is kept, but no further right than the end of the shortened text.
        setCursorPosition(std::min(cursor, static_cast<int>(shown.size())));
        settling_ = false;
    }
    Store(std::move(gbk));
}

// Without a bound string the change is neither stored nor announced.
void CTextLimitEdit::Store(std::string gbk) {
    if (!bound_) return;
    *bound_ = std::move(gbk);
    emit TextEdited();
}

void CTextLimitEdit::focusOutEvent(QFocusEvent* event) {
    // IsChanged reports changes made only since the box last had the focus.
    changed_ = false;
    QLineEdit::focusOutEvent(event);
}

}  // namespace kelvo::ui
