#include "ui/pages/picture_page.h"

#include <QGridLayout>
#include <QGroupBox>

#include "elements/picture.h"
#include "ui/widgets/num_edit.h"

namespace kelvo::ui {

CPicturePage::CPicturePage(CDorvaDoc& doc, ElementLocator locate, QWidget* parent)
    : CElementPage(doc, std::move(locate), QStringLiteral("图片属性"), parent) {
    auto* size = new QGroupBox(QStringLiteral("尺寸"), this);
    auto* grid = new QGridLayout(size);
    width_ = AddNumberRow(*grid, 0, QStringLiteral("宽:"));
    height_ = AddNumberRow(*grid, 1, QStringLiteral("高:"));
    body().addWidget(size);
}

void CPicturePage::FillControls(CBase& element, const ProtocolContext&) {
    const auto& e = static_cast<const CDoVuzaPic&>(element);
    // A range of one value disables the box: the size only shows.
    ShowNumber(*width_, std::monostate{}, {e.Width(), e.Width()}, e.Width());
    ShowNumber(*height_, std::monostate{}, {e.Height(), e.Height()}, e.Height());
}

PageUpdate CPicturePage::ApplyRules(CBase&, const CBase&, const ProtocolContext&) {
    // Only the position changes here, which the page base has applied already.
    return {.redraw = true};
}

}  // namespace kelvo::ui
