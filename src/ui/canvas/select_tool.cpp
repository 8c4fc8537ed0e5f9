#include "ui/canvas/select_tool.h"

#include "project/canvas_edit.h"
#include "project/project.h"
#include "ui/canvas/canvas_area.h"
#include "ui/canvas/dorva_view.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

void CSelectTool::Press(Point point) {
    CMainView* screen = view_.CurrentScreen();
    if (!screen) return;
    const int selectionBefore = view_.selectedElement();
    Bytes before = view_.CaptureScreen();
    if (!canvas_edit::RaiseHitElement(*screen, point)) {
        view_.SetSelectedElement(-1);
        return;
    }
    view_.SetSelectedElement(0);
    BeginDrag(point, std::move(before), selectionBefore, QStringLiteral("移动部件"));
}

void CSelectTool::BeginDrag(Point anchor, Bytes before, int selectionBefore, const QString& text) {
    CMainView* screen = view_.CurrentScreen();
    if (!screen) return;
    dragging_ = true;
    anchor_ = anchor;
    before_ = std::move(before);
    selectionBefore_ = selectionBefore;
    screenNumber_ = screen->number;
    text_ = text;
}

void CSelectTool::Move(Point point) {
    view_.SetMoving(false);
    CMainView* screen = view_.CurrentScreen();
    if (!dragging_ || !screen || screen->elements.empty()) return;
    screen->elements.front()->DragBy(point, anchor_, {0, 0}, view_.document().project().Canvas());
    view_.SetMoving(true);
    view_.canvasArea().update();
}

void CSelectTool::Release() {
    view_.SetMoving(false);
    if (!dragging_) return;
    dragging_ = false;
    // Raising the pressed element and every grid move since the press make one step.
    view_.PushScreenStep(screenNumber_, std::move(before_), selectionBefore_, 0, text_);
}

}  // namespace kelvo::ui
