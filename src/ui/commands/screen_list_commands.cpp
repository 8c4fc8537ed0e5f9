/*
 * Undo steps for the screen list. CScreenPresenceCommand adds or removes a screen as a child of a
 * parent step, owning the screen in `held_` while it is out of the project. CScreenContentCommand
 * swaps a screen's elements and description with a held copy, so undo and redo are the same swap.
 * Both remember the current screen index at redo and show it again at undo.
 */
#include "ui/commands/screen_list_commands.h"

#include "project/project.h"
#include "project/screen_commands.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

void CScreenPresenceCommand::Add(CDorvaDoc& doc, std::unique_ptr<CMainView> screen, QUndoCommand* parent) {
    CMainView& s = *screen;
    // The command is created only as a child of `parent` and nothing is returned, so the parent
    // step owns it.
    auto* command = new CScreenPresenceCommand(doc, s, true, parent);
    command->held_ = std::move(screen);
}

void CScreenPresenceCommand::Remove(CDorvaDoc& doc, CMainView& screen, QUndoCommand* parent) {
    new CScreenPresenceCommand(doc, screen, false, parent);
}

CScreenPresenceCommand::CScreenPresenceCommand(CDorvaDoc& doc, CMainView& screen, bool adds, QUndoCommand* parent)
    : QUndoCommand(parent), doc_(doc), screen_(screen), adds_(adds) {}

void CScreenPresenceCommand::undo() {
    adds_ ? TakeOut() : PutIn();
    ShowCurrent(currentBefore_);
}

void CScreenPresenceCommand::redo() {
    currentBefore_ = doc_.project().currentScreenIndex;
    adds_ ? PutIn() : TakeOut();
    ShowCurrent(doc_.project().currentScreenIndex);
}

void CScreenPresenceCommand::PutIn() {
    // Nothing held means the screen is already in the project; otherwise ownership passes to
    // InsertScreen.
    if (held_) screen_commands::InsertScreen(doc_.project(), std::move(held_));
}

void CScreenPresenceCommand::TakeOut() {
    // `held_` changes only when TakeScreen returns the screen, so a screen not found keeps
    // whatever was held.
    if (auto taken = screen_commands::TakeScreen(doc_.project(), screen_)) held_ = std::move(taken);
}

void CScreenPresenceCommand::ShowCurrent(std::uint16_t index) {
    doc_.Announce({DocumentChange::Kind::ScreenList});
    // With no screens left nothing is shown.
    if (!doc_.project().screens.empty()) doc_.session().ShowScreen(index);
}

CScreenContentCommand::CScreenContentCommand(CDorvaDoc& doc, CMainView& target, std::unique_ptr<CMainView> content,
                                             const QString& text)
    : QUndoCommand(text), doc_(doc), target_(target), content_(std::move(content)) {}

void CScreenContentCommand::undo() {
    // The swap is its own inverse, so a second swap brings back the state before redo.
    Swap();
    doc_.session().ShowScreen(currentBefore_);
}

void CScreenContentCommand::redo() {
    currentBefore_ = doc_.project().currentScreenIndex;
    Swap();
    doc_.session().ShowScreenOf(target_);
}

void CScreenContentCommand::Swap() {
    // Only the elements and the description change places; the key targets and the number stay
    // with the target screen.
    std::swap(target_.elements, content_->elements);
    std::swap(target_.description, content_->description);
    doc_.Announce({DocumentChange::Kind::Screen, target_.number});
}

}  // namespace kelvo::ui
