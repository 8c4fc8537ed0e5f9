#pragma once
#include "ui/pages/element_page.h"

class CTextLimitEdit;
class QCheckBox;

namespace kelvo::ui {

// "文本属性": position, "倍角", "反相" and the text of a text element.
class CTextPage : public CElementPage {
    Q_OBJECT
public:
    CTextPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent = nullptr);

    QCheckBox& doubleSizeBox() { return *doubleSize_; }
    QCheckBox& inverseBox() { return *inverse_; }
    CTextLimitEdit& textEdit() { return *text_; }

protected:
    void FillControls(CBase& element, const ProtocolContext& ctx) override;
    PageUpdate ApplyRules(CBase& element, const CBase& before, const ProtocolContext& ctx) override;
    PositionRanges PositionRangesFor(const CBase& element, const ProtocolContext& ctx) const override;

private:
    QCheckBox* doubleSize_;
    QCheckBox* inverse_;
    CTextLimitEdit* text_;
};

}  // namespace kelvo::ui
