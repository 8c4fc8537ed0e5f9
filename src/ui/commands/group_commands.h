#pragma once
#include <QUndoCommand>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "elements/geometry.h"
#include "project/group_edit.h"
#include "ui/commands/merge_ids.h"

namespace kelvo {
class CBase;
class CMainView;
}  // namespace kelvo

namespace kelvo::ui {

class CDorvaDoc;
class CEditSession;

// Several element steps as one: the children run in order and are undone in reverse. Undo brings
// back the selection the step found; redo leaves the group given by SelectAfter selected.
class CGroupCommand : public QUndoCommand {
public:
    CGroupCommand(CDorvaDoc& doc, const QString& text);
    void SelectAfter(std::vector<CBase*> group) { after_ = std::move(group); }
    void undo() override;
    void redo() override;

private:
    CDorvaDoc& doc_;
    std::vector<CBase*> before_;
    std::vector<CBase*> after_;
};

// The steps over the shown screen's selection; each is one undo step and pushes nothing when it
// changes nothing. A selection of one keeps the single element's rules.

// Moves the selection by `dots` (arrow keys); presses in a row fold into one step.
bool NudgeSelection(CDorvaDoc& doc, Point dots);
// Runs `move` over the selected group as one position step that folds with the moves around it
// (drags and arrows).
bool PushGroupMove(CDorvaDoc& doc, std::span<CBase* const> group, const std::function<void()>& move);
bool AlignSelection(CDorvaDoc& doc, group_edit::Edge edge);
bool SpaceSelection(CDorvaDoc& doc, group_edit::Axis axis);
bool CanAlign(const CEditSession& session);
bool CanSpace(const CEditSession& session);
// Takes every selected element off the screen; false when nothing is selected.
bool RemoveSelection(CDorvaDoc& doc, const QString& text);
// The selected elements in the order of the screen's list (the head first).
std::vector<const CBase*> SelectionInListOrder(const CEditSession& session);
// Adds `elements` at the head of `screen`, the first on top, and selects them with the first as
// the head.
void AddGroup(CDorvaDoc& doc, CMainView& screen, std::vector<std::unique_ptr<CBase>> elements, const QString& text);

}  // namespace kelvo::ui
