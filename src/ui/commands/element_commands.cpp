/*
 * Adds or removes one element on a screen as an undo step. Whenever the element is out of the
 * screen's list the command owns it in `held_`; PutIn and TakeOut move ownership between `held_`
 * and the list and keep the index, so undo puts it back where it was. Each change shows that
 * screen again and announces a change of it.
 */
#include "ui/commands/element_commands.h"

#include <algorithm>

#include "project/project.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {

std::unique_ptr<CElementPresenceCommand> CElementPresenceCommand::Add(CDorvaDoc& doc, CMainView& screen,
                                                                      std::unique_ptr<CBase> element, std::size_t index,
                                                                      const QString& text, QUndoCommand* parent) {
    CBase& e = *element;
    std::unique_ptr<CElementPresenceCommand> command(new CElementPresenceCommand(doc, screen, e, true, text, parent));
    command->held_ = std::move(element);
    // An index past the end appends: index 7 on a three-element list becomes 3.
    command->index_ = std::min(index, screen.elements.size());
    return command;
}

std::unique_ptr<CElementPresenceCommand> CElementPresenceCommand::Remove(CDorvaDoc& doc, CMainView& screen,
                                                                         CBase& element, const QString& text,
                                                                         QUndoCommand* parent) {
    return std::unique_ptr<CElementPresenceCommand>(
        new CElementPresenceCommand(doc, screen, element, false, text, parent));
}

CElementPresenceCommand::CElementPresenceCommand(CDorvaDoc& doc, CMainView& screen, CBase& element, bool adds,
                                                 const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent), doc_(doc), screen_(screen), element_(element), adds_(adds) {}

void CElementPresenceCommand::undo() {
    adds_ ? TakeOut() : PutIn();
    // The element selected before the redo comes back only if SelectIfHead accepts it.
    doc_.session().SelectIfHead(selectedBefore_);
}

void CElementPresenceCommand::redo() {
    // Taken at every redo, so a later undo restores the selection found by the latest redo.
    selectedBefore_ = doc_.session().Selected();
    adds_ ? PutIn() : TakeOut();
    // The added element is selected only when it went in at index 0; otherwise, and after a
    // removal, nothing is selected.
    doc_.session().Select(adds_ && index_ == 0 ? &element_ : nullptr);
}

void CElementPresenceCommand::PutIn() {
    // Nothing held means the element is already in the list, so it is not inserted twice.
    if (!held_) return;
    auto& list = screen_.elements;
    // Clamped again because the list may have shrunk since the index was recorded.
    index_ = std::min(index_, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index_), std::move(held_));
    Announce();
}

void CElementPresenceCommand::TakeOut() {
    auto& list = screen_.elements;
    const auto at = std::find_if(list.begin(), list.end(), [this](const auto& e) { return e.get() == &element_; });
    // An element not on the screen leaves `held_` empty, so the matching PutIn does nothing.
    if (at == list.end()) return;
    index_ = static_cast<std::size_t>(at - list.begin());
    held_ = std::move(*at);
    list.erase(at);
    Announce();
}

void CElementPresenceCommand::Announce() {
    doc_.session().ShowScreenOf(screen_);
    doc_.Announce({DocumentChange::Kind::Screen, screen_.number});
}

}  // namespace kelvo::ui
