#include "ui/widgets/text_limit_edit.h"

#include <QKeyEvent>
#include <algorithm>

#include "support/gbk.h"
#include "ui/widgets/gbk_qstring.h"

using kelvo::ui::GbkToQString;
using kelvo::ui::QStringToGbk;

CTextLimitEdit::CTextLimitEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &CTextLimitEdit::OnTextChanged);
}

void CTextLimitEdit::BindText(std::string* gbk, std::size_t maxBytes) {
    limit_ = kelvo::TextLimit(maxBytes);
    bound_ = nullptr;
    const QString shown = gbk ? GbkToQString(*gbk) : QString();
    settling_ = true;
    if (shown != text()) setText(shown);
    settling_ = false;
    bound_ = gbk;
    changed_ = false;
}

void CTextLimitEdit::keyPressEvent(QKeyEvent* event) {
    const QString before = text();
    const int cursor = cursorPosition();
    settling_ = true;
    QLineEdit::keyPressEvent(event);
    settling_ = false;
    if (text() == before) return;
    changed_ = true;
    if (auto gbk = limit_.Typed(text().toStdString())) {
        Store(std::move(*gbk));
        return;
    }
    if (!QStringToGbk(text())) emit Unencodable();
    settling_ = true;
    setText(before);
    setCursorPosition(cursor);
    settling_ = false;
}

void CTextLimitEdit::OnTextChanged() {
    if (settling_) return;
    changed_ = true;
    if (!QStringToGbk(text())) emit Unencodable();
    std::string gbk = limit_.Limited(text().toStdString());
    const QString shown = GbkToQString(gbk);
    if (shown != text()) {
        const int cursor = cursorPosition();
        settling_ = true;
        setText(shown);
        setCursorPosition(std::min(cursor, static_cast<int>(shown.size())));
        settling_ = false;
    }
    Store(std::move(gbk));
}

void CTextLimitEdit::Store(std::string gbk) {
    if (!bound_) return;
    *bound_ = std::move(gbk);
    emit TextEdited();
}

void CTextLimitEdit::focusOutEvent(QFocusEvent* event) {
    changed_ = false;
    QLineEdit::focusOutEvent(event);
}
