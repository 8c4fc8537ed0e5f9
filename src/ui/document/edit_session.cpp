/*
 * Keeps the screen shown, the selection and insert mode for the project, reading it through a
 * reference to the owner's unique_ptr so a replaced project is seen at once. The selection is a
 * head, which must be the first element of the shown screen's list, plus further_, the others.
 * Raise rotates an element to the front. Selected and FurtherSelected check the stored pointers
 * against the current screen on every read, so entries that are no longer valid drop out without
 * being erased. Each change emits changed, except SetInsertRect, which emits insertRectChanged.
 */
#include "ui/document/edit_session.h"

#include <algorithm>

#include "project/canvas_edit.h"
#include "project/project.h"

namespace kelvo::ui {

CEditSession::CEditSession(const std::unique_ptr<CProject>& project, QObject* parent)
    : QObject(parent), project_(project) {}

CMainView* CEditSession::Screen() const { return project_->projectOpen ? project_->CurrentScreen() : nullptr; }

bool CEditSession::ShowScreen(int index) {
    CProject& project = *project_;
    if (index < 0 || static_cast<std::size_t>(index) >= project.screens.size()) return false;
    project.currentScreenIndex = static_cast<std::uint16_t>(index);
    selected_ = nullptr;
    further_.clear();
    emit changed();
    return true;
}

void CEditSession::ShowScreenNumber(std::uint16_t number) {
    const int index = project_->FindScreenPosition(number);
    if (index < 0) return;
    // Same screen: changed is still emitted so listeners refresh, but the selection is kept,
    // unlike in ShowScreen.
    if (index == project_->currentScreenIndex) {
        emit changed();
        return;
    }
    ShowScreen(index);
}

void CEditSession::ShowScreenOf(const CMainView& screen) {
    const auto& list = project_->screens;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() != &screen) continue;
        // Already shown: nothing is emitted; a screen that is not in the list is ignored.
        if (i == project_->currentScreenIndex) return;
        ShowScreen(static_cast<int>(i));
        return;
    }
}

bool CEditSession::OnShownScreen(const CBase* element) const {
    const CMainView* screen = Screen();
    if (!screen || !element) return false;
    return std::any_of(screen->elements.begin(), screen->elements.end(),
                       [element](const auto& e) { return e.get() == element; });
}

CBase* CEditSession::Selected() const {
    // Compared, never followed: a step that took the element away leaves nothing selected.
    const CMainView* screen = Screen();
    // Example: after undo removes the selected element, front() is some other element, so the old
    // pointer yields null.
    if (!selected_ || !screen || screen->elements.empty()) return nullptr;
    return screen->elements.front().get() == selected_ ? selected_ : nullptr;
}

std::vector<CBase*> CEditSession::FurtherSelected() const {
    std::vector<CBase*> out;
    if (!Selected()) return out;
    for (CBase* e : further_) {
        // The head is skipped, and elements no longer on the shown screen are left out without
        // being erased from further_.
        if (e != selected_ && OnShownScreen(e)) out.push_back(e);
    }
    return out;
}

std::vector<CBase*> CEditSession::SelectedGroup() const {
    std::vector<CBase*> group = FurtherSelected();
    if (CBase* head = Selected()) group.insert(group.begin(), head);
    return group;
}

bool CEditSession::IsSelected(const CBase* element) const {
    const std::vector<CBase*> group = SelectedGroup();
    return element && std::find(group.begin(), group.end(), element) != group.end();
}

bool CEditSession::Raise(CBase* element) {
    CMainView* screen = Screen();
    if (!element || !screen || !OnShownScreen(element)) return false;
    auto& list = screen->elements;
    const auto at = std::find_if(list.begin(), list.end(), [element](const auto& e) { return e.get() == element; });
    // Moves the element to the front and shifts the ones before it back by one, keeping their
    // order: raising C in [A,B,C] gives [C,A,B].
    std::rotate(list.begin(), at, at + 1);
    return true;
}

void CEditSession::Select(CBase* element) {
    further_.clear();
    selected_ = Raise(element) ? element : nullptr;
    emit changed();
}

void CEditSession::SelectIfHead(CBase* element) {
    const CMainView* screen = Screen();
    const bool head = element && screen && !screen->elements.empty() && screen->elements.front().get() == element;
    Select(head ? element : nullptr);
}

void CEditSession::AddToSelection(CBase* element) {
    CBase* head = Selected();
    if (!head) {
        Select(element);
        return;
    }
    // Read before Raise: once the new element is at the front, Selected() no longer matches the
    // old head and FurtherSelected would return empty.
    std::vector<CBase*> further = FurtherSelected();
    if (element == head || !Raise(element)) return;
    further_ = std::move(further);
    std::erase(further_, element);
    // The old head goes to the end of the others, so it is the one ToggleSelected restores if the
    // new head is deselected.
    further_.push_back(head);
    selected_ = element;
    emit changed();
}

void CEditSession::ToggleSelected(CBase* element) {
    if (!IsSelected(element)) {
        AddToSelection(element);
        return;
    }
    further_ = FurtherSelected();
    std::erase(further_, element);
    if (element == selected_) {
        // The one selected last before it takes over as the head.
        selected_ = further_.empty() ? nullptr : further_.back();
        if (selected_) further_.pop_back();
        Raise(selected_);
    }
    emit changed();
}

void CEditSession::SelectGroup(std::span<CBase* const> group) {
    further_.clear();
    // If the first element is not on the shown screen, nothing is selected, even when others are.
    selected_ = !group.empty() && Raise(group.front()) ? group.front() : nullptr;
    if (selected_) {
        for (CBase* e : group.subspan(1)) {
            if (e != selected_ && OnShownScreen(e)) further_.push_back(e);
        }
    }
    emit changed();
}

void CEditSession::SelectAll() {
    const CMainView* screen = Screen();
    if (!screen || screen->elements.empty()) return;
    // Putting the current head first means SelectGroup finds it already at the front, so the list
    // order does not change.
    CBase* head = Selected() ? Selected() : screen->elements.front().get();
    std::vector<CBase*> group{head};
    for (const auto& e : screen->elements) {
        if (e.get() != head) group.push_back(e.get());
    }
    SelectGroup(group);
}

void CEditSession::RestoreSelection(std::span<CBase* const> group) {
    const CMainView* screen = Screen();
    const bool head =
        !group.empty() && screen && !screen->elements.empty() && screen->elements.front().get() == group.front();
    SelectGroup(head ? group : std::span<CBase* const>());
}

void CEditSession::CycleSelection(bool backward) {
    CMainView* screen = Screen();
    if (!screen || screen->elements.empty()) return;
    // With nothing selected, the current front is selected as it is, without cycling.
    if (Selected()) canvas_edit::CycleHead(*screen, backward);
    Select(screen->elements.front().get());
}

void CEditSession::SetInsertKind(std::optional<ElementKind> kind) {
    // A kind equal to the current one turns insert mode off.
    if (kind && kind == insertKind_) kind.reset();
    insertKind_ = kind;
    importedPicture_.reset();
    if (kind) {
        insertRect_ = canvas_edit::DefaultInsertRect(*kind);
        // Only when entering a mode; leaving insert mode keeps the selection.
        selected_ = nullptr;
        further_.clear();
    }
    emit changed();
}

void CEditSession::StartPictureInsert(MonoBitmap image) {
    insertRect_ = canvas_edit::PictureInsertRect(image.width, image.height);
    importedPicture_ = std::move(image);
    insertKind_ = ElementKind::DoVuzaPic;
    selected_ = nullptr;
    further_.clear();
    emit changed();
}

void CEditSession::SetInsertRect(const Rect& rect) {
    insertRect_ = rect;
    emit insertRectChanged();
}

void CEditSession::Reset() {
    selected_ = nullptr;
    further_.clear();
    insertKind_.reset();
    importedPicture_.reset();
    emit changed();
}

}  // namespace kelvo::ui
