#pragma once
// The property area below the canvas: exactly one page visible at a time.
//
// How element pages plug in: create the page once and register it for its kind,
//     area.RegisterElementPage(ElementKind::Chars, page, [page](CBase& e) { page->Fill(e); });
// The view calls ShowFor(element) whenever the selection changes: the element's registered page
// is filled and shown, a placeholder when its kind has none, the screen page when nothing is
// selected (null).
#include <QStackedWidget>
#include <functional>
#include <map>

#include "elements/element_kind.h"

class QLabel;

namespace kelvo {
class CBase;
}

namespace kelvo::ui {

class CScreenPage;

class CPropertyArea : public QStackedWidget {
    Q_OBJECT
public:
    using FillFn = std::function<void(CBase&)>;

    explicit CPropertyArea(QWidget* parent = nullptr);

    // Takes `page` into the area; `fill` loads an element into it before it is shown.
    void RegisterElementPage(ElementKind kind, QWidget* page, FillFn fill);
    // Shows the page of `element`, or the screen page when it is null (the caller fills that).
    void ShowFor(CBase* element);
    CScreenPage& screenPage() { return *screenPage_; }

private:
    struct ElementPage {
        QWidget* page;
        FillFn fill;
    };
    CScreenPage* screenPage_;
    QLabel* placeholder_;  // the kind's name, for kinds without a page yet
    std::map<ElementKind, ElementPage> pages_;
};

}  // namespace kelvo::ui
