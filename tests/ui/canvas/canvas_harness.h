#pragma once
// The main frame shown with a new project, and lights placed on its current screen, for the
// canvas tests.
#include <QTest>

#include "elements/element_registry.h"
#include "frame_harness.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// A light (36 x 36 pixels) at dot position (x, y), added at the tail of the current screen.
inline CBase& AddLight(FrameHarness& h, int x, int y) {
    auto light = CreateElement("CLight", h.project().protocol);
    light->x = x;
    light->y = y;
    light->Place(DotsToPixels(x), DotsToPixels(y));
    auto& list = h.project().CurrentScreen()->elements;
    list.push_back(std::move(light));
    return *list.back();
}

inline void NewProject(FrameHarness& h, int protocol = 3) {
    h.plc.answer = PlcChoice{static_cast<std::uint8_t>(protocol), {}};
    h.frame->NewProject();
    h.plc.answer.reset();
    h.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
}

// The canvas at the original 2.25 pixels per dot, where its pixels are the editing rules' own.
inline QWidget& Canvas(FrameHarness& h) {
    h.frame->view().canvasArea().SetZoom(ui::CanvasZoom::Original());
    return h.frame->view().canvasArea();
}

// A point in the rules' pixels as a point of the canvas widget.
inline QPoint P(int x, int y) { return {x + ui::CCanvasArea::kMargin, y + ui::CCanvasArea::kMargin}; }

}  // namespace kelvo::ui_test
