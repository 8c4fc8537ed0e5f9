/*
 * Builds the picture page: a "尺寸" group with width and height boxes stacked in the first column
 * below "坐标". Each fill shows the picture's size in those boxes without binding them to any field
 * of the copy.
 */
#include "ui/pages/do_vuza_pic_page.h"

#include <QGridLayout>
#include <QGroupBox>

#include "elements/do_vuza_pic.h"
#include "ui/widgets/num_edit.h"

namespace kelvo::ui {

CDoVuzaPicPage::CDoVuzaPicPage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent)
    : CRulesPage(kDoVuzaPicPageRules, doc, std::move(locate), QStringLiteral("图片属性"), parent) {
    auto* size = new QGroupBox(QStringLiteral("尺寸"), this);
    auto* grid = new QGridLayout(size);
    // Rows 0 and 1 of the size group's own grid, each with a caption label, a box and its arrows.
    width_ = AddNumberRow(*grid, 0, QStringLiteral("宽:"));
    height_ = AddNumberRow(*grid, 1, QStringLiteral("高:"));
    // body() is column 0, so the size group sits directly under the position group.
    body().addWidget(size);
}

void CDoVuzaPicPage::FillKind(CDoVuzaPic& e, const DoVuzaPicPageRanges& ranges, const DoVuzaPicPageControls&,
                              const ProtocolContext&) {
    // A range of one value disables the box: the size only shows.
    ShowNumber(*width_, std::monostate{}, ranges.width, e.Width());
    ShowNumber(*height_, std::monostate{}, ranges.height, e.Height());
}

}  // namespace kelvo::ui
