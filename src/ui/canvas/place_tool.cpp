/*
 * Implements insert mode on the canvas, working through the document's edit session. Move snaps
 * the insert rectangle to the pointer. Press creates the element at the rectangle's corner, ends
 * insert mode, pushes the insertion as one undo step, and hands the new element to the select tool
 * as a drag.
 */
#include "ui/canvas/place_tool.h"

#include "project/canvas_edit.h"
#include "project/project.h"
#include "ui/canvas/select_tool.h"
#include "ui/commands/element_commands.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

bool CPlaceTool::Cancel() {
    CEditSession& session = context_.doc.session();
    // Returns false when not in insert mode, so Escape is reported as having nothing to cancel.
    if (!session.insertKind()) return false;
    session.SetInsertKind(std::nullopt);
    return true;
}

void CPlaceTool::Press(Point point, Qt::KeyboardModifiers /*modifiers*/) {
    CDorvaDoc& doc = context_.doc;
    CEditSession& session = doc.session();
    CMainView* screen = session.Screen();
    const auto kind = session.insertKind();
    if (!screen || !kind) return;
    const Rect insert = session.insertRect();
    auto element =
        canvas_edit::CreateForInsert(*kind, doc.project(), {insert.left, insert.top}, session.importedPicture());
    if (!element) return;
    // The reference is taken before the element's ownership moves into the command, so the drag
    // can start on it afterwards.
    CBase& placed = *element;
    session.SetInsertKind(std::nullopt);
    // Inserted at position 0, the head of the list, which is where the view keeps the selected
    // element.
    doc.Push(CElementPresenceCommand::Add(doc, *screen, std::move(element), 0, QStringLiteral("插入部件")).release());
    drag_.BeginDrag(point, placed);
}

void CPlaceTool::Move(Point point) {
    CEditSession& session = context_.doc.session();
    const CanvasSize canvas = context_.doc.project().Canvas();
    // Points outside the canvas are ignored, so the rectangle stays at its last position inside
    // the panel.
    if (point.x < 0 || point.y < 0 || point.x >= canvas.width || point.y >= canvas.height) return;
    session.SetInsertRect(canvas_edit::SnapInsertRect(session.insertRect(), point, canvas));
}

}  // namespace kelvo::ui
