#pragma once
// A frame with a new project and one element selected, so that its property page is showing.
#include <QTest>

#include "elements/element_registry.h"
#include "frame_harness.h"
#include "project/main_view.h"
#include "ui/app/dorva_view.h"
#include "ui/pages/property_area.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

inline void NewProjectShown(FrameHarness& h, int protocol) {
    h.plc.answer = PlcChoice{static_cast<std::uint8_t>(protocol), {}};
    h.frame->NewProject();
    h.plc.answer.reset();
    h.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
}

// The selected element, read afresh: every undo step replaces it.
inline CBase& Selected(FrameHarness& h) { return *h.project().CurrentScreen()->elements.front(); }

// Adds `element` at the head of the current screen and selects it; returns its page.
template <class Page>
Page& SelectNew(FrameHarness& h, std::unique_ptr<CBase> element) {
    element->Place(DotsToPixels(element->x), DotsToPixels(element->y));
    auto& list = h.project().CurrentScreen()->elements;
    list.insert(list.begin(), std::move(element));
    h.frame->view().SetSelectedElement(0);
    auto* page = qobject_cast<Page*>(h.frame->view().propertyArea().currentWidget());
    if (!page) qFatal("the selected element's page is not showing");
    return *page;
}

// Switches the project to `protocol` as the PLC selection does (one undo step).
inline void ChooseProtocol(FrameHarness& h, int protocol) {
    h.plc.answer = PlcChoice{static_cast<std::uint8_t>(protocol), h.project().comm};
    h.frame->ChoosePlc();
    h.plc.answer.reset();
}

// Types `text` character by character, any character (keyClicks takes Latin-1 only).
inline void TypeText(QWidget& box, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces the text of a box as a user would: select all, then type.
inline void TypeInto(QWidget& box, const QString& text) {
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
}

}  // namespace kelvo::ui_test
