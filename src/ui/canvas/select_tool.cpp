/*
 * Drives selection and dragging on the shown screen: Press picks or toggles elements or starts a
 * rubber band, Move stretches the band or drags the group, and Release, Cancel or Deactivate end
 * either one. A drag keeps the group (head first), the press point, the screen and an image of the
 * group's records taken at the press. Each Move pushes a position step through PushGroupMove, and
 * Cancel pushes one more that restores that image. `pushing_` is set around every push so the undo
 * stack's index signal, which also fires for the tool's own steps, ends the drag only when the
 * change comes from elsewhere.
 */
#include "ui/canvas/select_tool.h"

#include "project/canvas_edit.h"
#include "project/group_edit.h"
#include "project/project.h"
#include "ui/commands/group_commands.h"
#include "ui/commands/record_scope.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

CSelectTool::CSelectTool(CanvasToolContext context) : context_(std::move(context)) {
    // An undo or redo in the middle of a drag ends the drag before anything else moves.
    connect(&context_.doc.undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (!pushing_) EndDrag();
    });
}

void CSelectTool::Press(Point point, Qt::KeyboardModifiers modifiers) {
    CEditSession& session = context_.doc.session();
    CMainView* screen = session.Screen();
    // With no screen shown a press starts neither a band nor a drag, so later Move calls do
    // nothing.
    if (!screen) return;
    // Selecting (and raising to the head) is not an edit; only a drag that moves records a step.
    CBase* hit = canvas_edit::HitElement(*screen, point);
    const bool adds = modifiers.testFlag(Qt::ControlModifier);
    // A miss clears the selection unless Ctrl is held, and the band starts as a zero-size
    // rectangle at the press point; `adds` remembers Ctrl for FinishBand.
    if (!hit) {
        if (!adds) session.Select(nullptr);
        band_ = Band{point, point, adds};
        context_.repaint();
        return;
    }
    // A Ctrl-press only toggles and starts no drag, so it never moves anything.
    if (adds) {
        session.ToggleSelected(hit);
        return;
    }
    if (session.IsSelected(hit)) {
        session.AddToSelection(hit);  // the head now; the others stay selected
    } else {
        session.Select(hit);
    }
    // The group is read after the selection changed, so `hit` is its head; Move compares the
    // selection's head with `group_.front()`.
    BeginGroupDrag(point, session.SelectedGroup());
}

void CSelectTool::BeginDrag(Point anchor, CBase& element) { BeginGroupDrag(anchor, {&element}); }

void CSelectTool::BeginGroupDrag(Point anchor, std::vector<CBase*> group) {
    screen_ = context_.doc.session().Screen();
    // An empty group or no screen leaves `group_` empty, and Move then ignores the pointer.
    if (!screen_ || group.empty()) return;
    group_ = std::move(group);
    anchor_ = anchor;
    // The image is taken before anything moves; Cancel restores exactly these bytes. A group of
    // one is captured as a single element's record.
    start_ = ElementsScope(*screen_, group_)->Capture(context_.doc.project());
}

std::optional<Rect> CSelectTool::band() const {
    if (!band_) return std::nullopt;
    // Orders the corners, so the band may be dragged in any direction: from (10, 4) to (3, 8)
    // gives {3, 4, 10, 8}.
    return Rect{std::min(band_->from.x, band_->to.x), std::min(band_->from.y, band_->to.y),
                std::max(band_->from.x, band_->to.x), std::max(band_->from.y, band_->to.y)};
}

void CSelectTool::Move(Point point) {
    context_.showMoving(false);
    if (band_) {
        band_->to = point;
        context_.repaint();
        return;
    }
    if (group_.empty()) return;
    // If the selection's head changed under the drag, the drag stops instead of moving a group
    // that is no longer the selection.
    if (context_.doc.session().Selected() != group_.front()) {
        EndDrag();
        return;
    }
    DragTo(point);
    context_.showMoving(true);
}

void CSelectTool::DragTo(Point point) {
    const CanvasSize canvas = context_.doc.project().Canvas();
    // Keeps the undo stack's index signal from ending this drag while its own step is pushed.
    pushing_ = true;
    // One element follows its own DragBy rules from the anchor. Several move in whole grid steps:
    // DragGridSteps gives steps, times kGridDots gives dots, and zero dots pushes no step at all.
    if (group_.size() == 1) {
        PushGroupMove(context_.doc, group_, [&] { group_.front()->DragBy(point, anchor_, {0, 0}, canvas); });
    } else {
        const Point steps = DragGridSteps(point, anchor_);
        const Point dots{steps.x * canvas_edit::kGridDots, steps.y * canvas_edit::kGridDots};
        if (dots.x != 0 || dots.y != 0) {
            PushGroupMove(context_.doc, group_, [&] { group_edit::MoveGroupByDots(group_, dots, canvas); });
        }
    }
    pushing_ = false;
}

void CSelectTool::Release() {
    // The band is finished before EndDrag, which only clears drag state and is harmless when
    // nothing was dragged.
    if (band_) FinishBand();
    EndDrag();
}

void CSelectTool::Deactivate() {
    // Dropping the band here selects nothing, unlike Release.
    band_.reset();
    EndDrag();
}

void CSelectTool::FinishBand() {
    // The band is copied and cleared first, and the repaint takes it off the canvas before the
    // selection changes.
    const Band band = *band_;
    band_.reset();
    context_.repaint();
    CEditSession& session = context_.doc.session();
    const CMainView* screen = session.Screen();
    if (!screen) return;
    const std::vector<CBase*> enclosed = group_edit::ElementsInBand(*screen, band.from, band.to);
    // With Ctrl the current selection comes first, so its head stays the head; enclosed elements
    // are appended once each.
    std::vector<CBase*> group = band.adds ? session.SelectedGroup() : std::vector<CBase*>();
    for (CBase* e : enclosed) {
        if (std::find(group.begin(), group.end(), e) == group.end()) group.push_back(e);
    }
    // An unchanged group is not selected again.
    if (group != session.SelectedGroup()) session.SelectGroup(group);
}

void CSelectTool::EndDrag() {
    context_.showMoving(false);
    group_.clear();
    screen_ = nullptr;
    start_.clear();
}

bool CSelectTool::Cancel() {
    if (band_) {
        band_.reset();
        context_.repaint();
        return true;
    }
    // False tells the caller Escape had nothing to undo here.
    if (group_.empty()) return false;
    CProject& project = context_.doc.project();
    const auto scope = ElementsScope(*screen_, group_);
    const Bytes start = start_;
    pushing_ = true;
    // The restore goes through the same position step, so it folds with the drag's steps.
    PushGroupMove(context_.doc, group_, [&] { scope->Restore(project, start); });
    pushing_ = false;
    EndDrag();
    return true;
}

}  // namespace kelvo::ui
