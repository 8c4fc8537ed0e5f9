/*
 * Declares the property page for text elements. It is a rules page specialised for CChars that
 * adds two check boxes and a length-limited text box. It hands these out by reference, and
 * FillKind loads them for each element.
 */
#pragma once
#include "elements/chars_page_rules.h"
#include "ui/pages/rules_page.h"

class CTextLimitEdit;
class QCheckBox;

namespace kelvo::ui {

// "文本属性": position, "倍角", "反相" and the text of a text element.
class CTextPage : public CRulesPage<CChars, TextPageRanges, TextPageControls> {
    Q_OBJECT
public:
    CTextPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    QCheckBox& inverseBox() { return *inverse_; }
    CTextLimitEdit& textEdit() { return *text_; }

protected:
    void FillKind(CChars& e, const TextPageRanges& ranges, const TextPageControls& controls,
                  const ProtocolContext& ctx) override;

private:
    QCheckBox* doubleSize_;
    QCheckBox* inverse_;
    CTextLimitEdit* text_;
};

}  // namespace kelvo::ui
