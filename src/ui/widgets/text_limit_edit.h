#pragma once
#include <QLineEdit>
#include <cstddef>
#include <string>

#include "support/text_limit.h"

namespace kelvo::ui {

// A text box bound to a GBK string of at most a number of bytes: a keystroke that would make the
// text longer is taken back; any other change is cut to the limit. A box with a real limit shows
// the bytes used against it at its right end ("12/24"), so a refused keystroke has a visible cause.
class CTextLimitEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CTextLimitEdit(QWidget* parent = nullptr);

    // Shows the string and binds it; the string is kept equal to the text from then on. A box that
    // shows that text already keeps its cursor.
    void BindText(std::string* gbk, std::size_t maxBytes);
    std::size_t maxBytes() const { return limit_.maxBytes(); }

    // Set by a change of the text, cleared when the box loses the focus.
    bool IsChanged() const { return changed_; }
    // "used/limit" in bytes; empty for the description's limit, which is no limit in practice.
    QString CounterText() const;

signals:
    // The user changed the text; the bound string holds it already.
    void TextEdited();
    // The user typed or pasted a character GBK cannot hold; it was left out.
    void Unencodable();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnTextChanged();
    void Store(std::string gbk);
    void ReserveCounterSpace();

    kelvo::TextLimit limit_{kelvo::TextLimit::kDescriptionLimit};
    std::string* bound_ = nullptr;
    bool changed_ = false;
    bool settling_ = false;  // inside a keystroke or a text set by the box itself
};

}  // namespace kelvo::ui
