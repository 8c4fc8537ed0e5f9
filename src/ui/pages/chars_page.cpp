/*
 * Builds the text element's page: the double-size and inverse checks in the first column and a
 * text edit in the second. Each fill binds both checks and the text to the element, and the edit
 * is limited to the ranges' byte count.
 */
#include "ui/pages/chars_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "elements/chars_page_rules.h"
#include "ui/widgets/text_limit_edit.h"

namespace kelvo::ui {

CCharsPage::CCharsPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent)
    : CRulesPage(kCharsPageRules, doc, std::move(locate), QStringLiteral("文本属性"), parent) {
    Column(0).addWidget(AddAttributesGroup(doubleSize_, inverse_));

    auto* textGroup = new QGroupBox(QStringLiteral("文本"), this);
    auto* grid = new QGridLayout(textGroup);
    grid->addWidget(new QLabel(QStringLiteral("文字串:"), textGroup), 0, 0);
    text_ = new CTextLimitEdit(textGroup);
    grid->addWidget(text_, 0, 1);
    Column(1).addWidget(textGroup);

    connect(text_, &CTextLimitEdit::TextEdited, this, [this] { Edited(text_); });
    // The edit itself turns the character away; the page only puts a note in the status line
    // saying GBK has no such character and it was not entered.
    connect(text_, &CTextLimitEdit::Unencodable, this,
            [this] { ShowStatus(QStringLiteral("GBK 字符集中没有这个字符，未输入")); });
}

void CCharsPage::FillKind(CChars& e, const CharsPageRanges& ranges, const CharsPageControls&, const ProtocolContext&) {
    BindCheck(*doubleSize_, &e.doubleSize);
    BindCheck(*inverse_, &e.inverse);
    text_->BindText(&e.text, ranges.textBytes);
}

}  // namespace kelvo::ui
