/*
 * Builds undo steps for the shown screen's selected group. Position changes go through
 * PushPositions, which records the group with ElementsScope around the change and pushes a
 * CSnapshotCommand; drags and arrow nudges share MergeId::ElementPosition and fold together, while
 * align and space use MergeId::None and stay separate steps. Removing or adding several elements
 * puts one CElementPresenceCommand per element under a CGroupCommand, which saves and restores the
 * whole selection around its children.
 */
#include "ui/commands/group_commands.h"

#include <QCoreApplication>
#include <algorithm>

#include "project/canvas_edit.h"
#include "project/project.h"
#include "ui/commands/element_commands.h"
#include "ui/commands/record_scope.h"
#include "ui/commands/snapshot_command.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {
namespace {

// One step over the positions of `group` on the shown screen.
bool PushPositions(CDorvaDoc& doc, std::span<CBase* const> group, const QString& text,
                   const std::function<void()>& change, MergeId merge) {
    CMainView* screen = doc.session().Screen();
    // No shown screen or an empty group pushes nothing and returns false.
    if (!screen || group.empty()) return false;
    auto command = CSnapshotCommand::Record(
        doc, ElementsScope(*screen, std::vector<CBase*>(group.begin(), group.end())), text,
        [&](CProject&) { change(); }, merge);
    // A null command, which per the header means the change altered nothing, is not pushed.
    if (!command) return false;
    doc.Push(command.release());
    return true;
}

}  // namespace

CGroupCommand::CGroupCommand(CDorvaDoc& doc, const QString& text) : QUndoCommand(text), doc_(doc) {}

void CGroupCommand::undo() {
    // The children undo first, in reverse, and the selection is restored after them, so the
    // presence steps' own selection changes do not last.
    QUndoCommand::undo();
    doc_.session().RestoreSelection(before_);
}

void CGroupCommand::redo() {
    // Taken before the children run, since each child changes the selection.
    before_ = doc_.session().SelectedGroup();
    QUndoCommand::redo();
    doc_.session().RestoreSelection(after_);
}

bool NudgeSelection(CDorvaDoc& doc, Point dots) {
    const std::vector<CBase*> group = doc.session().SelectedGroup();
    const CanvasSize canvas = doc.project().Canvas();
    return PushGroupMove(doc, group, [&] {
        // A single element moves by MoveByDots so it keeps its own rules; several move together as
        // a group.
        if (group.size() == 1) {
            canvas_edit::MoveByDots(*group.front(), dots.x, dots.y, canvas);
        } else {
            group_edit::MoveGroupByDots(group, dots, canvas);
        }
    });
}

bool PushGroupMove(CDorvaDoc& doc, std::span<CBase* const> group, const std::function<void()>& move) {
    return PushPositions(doc, group, QCoreApplication::translate("GroupCommands", "移动部件"), move,
                         MergeId::ElementPosition);
}

bool AlignSelection(CDorvaDoc& doc, group_edit::Edge edge) {
    // Fewer than kMinToAlign selected elements pushes nothing.
    if (!CanAlign(doc.session())) return false;
    const std::vector<CBase*> group = doc.session().SelectedGroup();
    // Everything but the head is recorded, since the head is the reference the others align to:
    // three selected elements record two.
    const std::span<CBase* const> others = std::span(group).subspan(1);
    const CanvasSize canvas = doc.project().Canvas();
    return PushPositions(
        doc, others, QCoreApplication::translate("GroupCommands", "对齐部件"),
        [&] { group_edit::AlignToHead(*group.front(), others, edge, canvas); }, MergeId::None);
}

bool SpaceSelection(CDorvaDoc& doc, group_edit::Axis axis) {
    if (!CanSpace(doc.session())) return false;
    const std::vector<CBase*> group = doc.session().SelectedGroup();
    const CanvasSize canvas = doc.project().Canvas();
    return PushPositions(
        doc, group, QCoreApplication::translate("GroupCommands", "等间距排列"),
        [&] { group_edit::SpaceEvenly(group, axis, canvas); }, MergeId::None);
}

bool CanAlign(const CEditSession& session) { return session.SelectedGroup().size() >= group_edit::kMinToAlign; }

bool CanSpace(const CEditSession& session) { return session.SelectedGroup().size() >= group_edit::kMinToSpace; }

bool RemoveSelection(CDorvaDoc& doc, const QString& text) {
    CMainView* screen = doc.session().Screen();
    const std::vector<CBase*> group = doc.session().SelectedGroup();
    if (!screen || group.empty()) return false;
    // A single removal is pushed on its own, without a grouping step.
    if (group.size() == 1) {
        doc.Push(CElementPresenceCommand::Remove(doc, *screen, *group.front(), text).release());
        return true;
    }
    auto* step = new CGroupCommand(doc, text);
    // Each child belongs to `step` through its parent, so releasing the pointer hands it over.
    for (CBase* e : group) CElementPresenceCommand::Remove(doc, *screen, *e, text, step).release();
    doc.Push(step);
    return true;
}

std::vector<const CBase*> SelectionInListOrder(const CEditSession& session) {
    std::vector<const CBase*> out;
    const CMainView* screen = session.Screen();
    if (!screen) return out;
    for (const auto& e : screen->elements) {
        if (session.IsSelected(e.get())) out.push_back(e.get());
    }
    return out;
}

void AddGroup(CDorvaDoc& doc, CMainView& screen, std::vector<std::unique_ptr<CBase>> elements, const QString& text) {
    // One element goes in at index 0, so its own redo selects it.
    if (elements.size() == 1) {
        doc.Push(CElementPresenceCommand::Add(doc, screen, std::move(elements.front()), 0, text).release());
        return;
    }
    auto* step = new CGroupCommand(doc, text);
    std::vector<CBase*> added;
    // The pointers are gathered before the loop moves ownership out of `elements`.
    for (const auto& e : elements) added.push_back(e.get());
    // Each goes in at the head, so the last one first leaves the first on top.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        CElementPresenceCommand::Add(doc, screen, std::move(*it), 0, text, step).release();
    }
    // After redo the added elements are selected in their given order, the first as the head.
    step->SelectAfter(std::move(added));
    doc.Push(step);
}

}  // namespace kelvo::ui
