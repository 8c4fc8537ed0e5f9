/*
 * Maps each element kind to a factory for its page, then builds and registers one page per entry
 * with the property area. Bar and Tide both use CBarTidePage, so two separate instances of it are
 * created.
 */
#include "ui/pages/element_pages.h"

#include "project/main_view.h"
#include "ui/document/dorva_doc.h"
#include "ui/pages/bar_tide_page.h"
#include "ui/pages/chars_page.h"
#include "ui/pages/do_vuza_pic_page.h"
#include "ui/pages/dynamic_page.h"
#include "ui/pages/function_page.h"
#include "ui/pages/light_page.h"
#include "ui/pages/property_area.h"
#include "ui/pages/register_page.h"

namespace kelvo::ui {
namespace {

template <class Page>
ElementPageEntry Entry(ElementKind kind) {
    // The lambda captures nothing; each call creates a new page owned by `parent`.
    return {kind, [](CDorvaDoc& doc, ElementLocator locate, QWidget* parent) -> CElementPage* {
                return new Page(doc, std::move(locate), parent);
            }};
}

}  // namespace

std::span<const ElementPageEntry> ElementPageTable() {
    // The static array is built on the first call and lives for the whole run, so the returned
    // span never dangles.
    static const ElementPageEntry table[] = {
        Entry<CCharsPage>(ElementKind::Chars),       Entry<CRegisterPage>(ElementKind::Register),
        Entry<CLightPage>(ElementKind::Light),       Entry<CDynamicPage>(ElementKind::Dynamic),
        Entry<CFunctionPage>(ElementKind::Function), Entry<CBarTidePage>(ElementKind::Bar),
        Entry<CBarTidePage>(ElementKind::Tide),      Entry<CDoVuzaPicPage>(ElementKind::DoVuzaPic),
    };
    return table;
}

ElementLocator SelectedElementOf(CDorvaDoc& doc) {
    // `doc` is captured by reference and must outlive the locator; each call asks for the
    // selection as it is at that moment.
    return [&doc] { return doc.session().Selected(); };
}

void CreateElementPages(CPropertyArea& area, CDorvaDoc& doc, const ElementLocator& locate) {
    for (const ElementPageEntry& entry : ElementPageTable()) {
        CElementPage* page = entry.make(doc, locate, &area);
        // The area calls this with the selected element to fill the page.
        area.RegisterElementPage(entry.kind, page, [page](CBase& element) { page->FillPropertyPanel(element); });
    }
}

}  // namespace kelvo::ui
