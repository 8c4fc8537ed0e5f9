#include "ui/canvas/select_tool.h"

#include <QCoreApplication>

#include "project/canvas_edit.h"
#include "project/project.h"
#include "ui/commands/record_scope.h"
#include "ui/commands/snapshot_command.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

CSelectTool::CSelectTool(CanvasToolContext context) : context_(std::move(context)) {
    // An undo or redo in the middle of a drag ends the drag before anything else moves.
    connect(&context_.doc.undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (!pushing_) Release();
    });
}

void CSelectTool::Press(Point point) {
    CEditSession& session = context_.doc.session();
    CMainView* screen = session.Screen();
    if (!screen) return;
    // Selecting (and raising to the head) is not an edit; only a drag that moves records a step.
    if (!canvas_edit::RaiseHitElement(*screen, point)) {
        session.Select(nullptr);
        return;
    }
    session.Select(screen->elements.front().get());
    BeginDrag(point, *screen->elements.front());
}

void CSelectTool::BeginDrag(Point anchor, CBase& element) {
    element_ = &element;
    anchor_ = anchor;
    start_ = RecordOf(element);
}

void CSelectTool::Move(Point point) {
    context_.showMoving(false);
    if (!element_) return;
    if (context_.doc.session().Selected() != element_) {
        Release();
        return;
    }
    const CanvasSize canvas = context_.doc.project().Canvas();
    PushMove([&] { element_->DragBy(point, anchor_, {0, 0}, canvas); });
    context_.showMoving(true);
}

void CSelectTool::Release() {
    context_.showMoving(false);
    element_ = nullptr;
    start_.clear();
}

bool CSelectTool::Cancel() {
    if (!element_) return false;
    const int protocol = context_.doc.project().protocol;
    const Bytes start = start_;
    PushMove([&] { LoadRecord(*element_, start, protocol); });
    Release();
    return true;
}

void CSelectTool::PushMove(const std::function<void()>& move) {
    CDorvaDoc& doc = context_.doc;
    auto command = CSnapshotCommand::Record(
        doc, ElementScope(*element_), QCoreApplication::translate("Canvas", "移动部件"), [&](CProject&) { move(); },
        MergeId::ElementPosition);
    if (!command) return;
    pushing_ = true;
    doc.Push(command.release());
    pushing_ = false;
}

}  // namespace kelvo::ui
