/*
 * Implements the stacked property area. The screen page and a placeholder label are always in the
 * stack, and element pages are added as they register. ShowFor picks the widget to show from the
 * selected element's kind.
 */
#include "ui/pages/property_area.h"

#include <QLabel>

#include "elements/base.h"
#include "ui/pages/screen_page.h"
#include "ui/widgets/core_text.h"

namespace kelvo::ui {

CPropertyArea::CPropertyArea(QWidget* parent)
    : QStackedWidget(parent), screenPage_(new CScreenPage(this)), placeholder_(new QLabel(this)) {
    placeholder_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeholder_->setMargin(8);
    addWidget(screenPage_);
    addWidget(placeholder_);
    setMinimumWidth(220);
}

void CPropertyArea::RegisterElementPage(ElementKind kind, QWidget* page, FillFn fill) {
    addWidget(page);
    // Registering a kind again replaces its map entry, but the earlier page stays in the stack.
    pages_[kind] = {page, std::move(fill)};
}

void CPropertyArea::ShowFor(CBase* element) {
    if (!element) {
        setCurrentWidget(screenPage_);
        return;
    }
    const auto found = pages_.find(element->Kind());
    if (found == pages_.end()) {
        const std::string_view caption = ElementKindCaption(element->Kind());
        // Kinds without a page show their caption through CoreText.
        placeholder_->setText(CoreText(caption));
        setCurrentWidget(placeholder_);
        return;
    }
    // With no fill function, the page shows whatever it was last filled with.
    if (found->second.fill) found->second.fill(*element);
    setCurrentWidget(found->second.page);
}

}  // namespace kelvo::ui
