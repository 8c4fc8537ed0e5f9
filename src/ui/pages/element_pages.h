#pragma once
// The one table from element kind to the page that edits it. Each page is created once, when
// the view builds its property area, and registered there; the area shows the selected element's
// page, filled from it. A kind without an entry shows the placeholder.
#include <QWidget>
#include <functional>
#include <span>

#include "elements/element_kind.h"
#include "ui/pages/element_page.h"

namespace kelvo::ui {

class CPropertyArea;

using ElementPageFactory = std::function<CElementPage*(CDorvaDoc& doc, ElementLocator locate, QWidget* parent)>;

struct ElementPageEntry {
    ElementKind kind;
    ElementPageFactory make;
};

std::span<const ElementPageEntry> ElementPageTable();

// The selected element of the document's edit session: the head of the shown screen's list.
ElementLocator SelectedElementOf(CDorvaDoc& doc);

// Creates every page of the table and registers it with `area`.
void CreateElementPages(CPropertyArea& area, CDorvaDoc& doc, const ElementLocator& locate);

}  // namespace kelvo::ui
