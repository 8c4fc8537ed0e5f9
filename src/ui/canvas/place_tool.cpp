#include "ui/canvas/place_tool.h"

#include "project/canvas_edit.h"
#include "project/project.h"
#include "ui/canvas/canvas_area.h"
#include "ui/canvas/dorva_view.h"
#include "ui/canvas/select_tool.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

void CPlaceTool::Press(Point point) {
    CMainView* screen = view_.CurrentScreen();
    const auto kind = view_.insertKind();
    if (!screen || !kind) return;
    const CProject& project = view_.document().project();
    const Rect insert = view_.insertRect();
    auto element = canvas_edit::CreateForInsert(*kind, project, {insert.left, insert.top}, view_.importedPicture());
    if (!element) return;
    const int selectionBefore = view_.selectedElement();
    Bytes before = view_.CaptureScreen();
    screen->elements.insert(screen->elements.begin(), std::move(element));
    view_.SetInsertKind(std::nullopt);
    view_.SetSelectedElement(0);
    drag_.BeginDrag(point, std::move(before), selectionBefore, QStringLiteral("插入部件"));
}

void CPlaceTool::Move(Point point) {
    const CanvasSize canvas = view_.document().project().Canvas();
    if (point.x < 0 || point.y < 0 || point.x >= canvas.width || point.y >= canvas.height) return;
    view_.SetInsertRect(canvas_edit::SnapInsertRect(view_.insertRect(), point, canvas));
}

}  // namespace kelvo::ui
