/*
 * Declares the text element's property page, which adds a "倍角" check box, a "反相" check box and a
 * length-limited text edit below the position group, and binds them to the edited copy in
 * FillKind.
 */
#pragma once
#include "elements/chars_page_rules.h"
#include "ui/pages/rules_page.h"

class QCheckBox;

namespace kelvo::ui {
class CTextLimitEdit;

// "文本属性": position, "倍角", "反相" and the text of a text element.
class CCharsPage : public CRulesPage<CChars, CharsPageRanges, CharsPageControls> {
    Q_OBJECT
public:
    CCharsPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    QCheckBox& inverseBox() { return *inverse_; }
    CTextLimitEdit& textEdit() { return *text_; }

protected:
    void FillKind(CChars& e, const CharsPageRanges& ranges, const CharsPageControls& controls,
                  const ProtocolContext& ctx) override;

private:
    QCheckBox* doubleSize_;
    QCheckBox* inverse_;
    CTextLimitEdit* text_;
};

}  // namespace kelvo::ui
