#pragma once
#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "elements/do_vuza_pic.h"
#include "elements/element_kind.h"
#include "elements/geometry.h"

namespace kelvo {
class CBase;
class CMainView;
class CProject;
}  // namespace kelvo

namespace kelvo::ui {

// The editing state beside the open project: the screen shown, the selection and insert mode.
// Changing it is never an edit: nothing here touches the undo stack or the modified flag. The
// selected element is the head of the shown screen's list (raising it is a change of order the
// next save keeps); further selected elements follow it in the order they were selected. Elements are named by their
// objects, which undo steps keep alive, so a selection survives any step that leaves its element in place.
class CEditSession : public QObject {
    Q_OBJECT
public:
    explicit CEditSession(const std::unique_ptr<CProject>& project, QObject* parent = nullptr);

    // The screen shown; null while no project is open.
    CMainView* Screen() const;
    // Shows the screen at `index` of the list, nothing selected; false when there is none.
    bool ShowScreen(int index);
    // Shows the screen with `number` when there is one; the selection stays when it is the same.
    void ShowScreenNumber(std::uint16_t number);
    // Shows `screen` when it is in the list, as ShowScreenNumber.
    void ShowScreenOf(const CMainView& screen);

    // The selected element, the head of the shown screen; null when none.
    CBase* Selected() const;
    // Other selected elements of the shown screen, after the head.
    std::vector<CBase*> FurtherSelected() const;
    // The head, then the others; empty when nothing is selected.
    std::vector<CBase*> SelectedGroup() const;
    bool IsSelected(const CBase* element) const;
    // Raises `element` of the shown screen to the head and selects it alone; null selects nothing.
    void Select(CBase* element);
    // Raises `element` to the head and selects it as the head; what was selected stays selected.
    void AddToSelection(CBase* element);
    // Ctrl+click: a selected element leaves the selection (the one selected last before it
    // becomes the head), any other is added as the head.
    void ToggleSelected(CBase* element);
    // Selects `group` of the shown screen, its first raised to the head; empty selects nothing.
    void SelectGroup(std::span<CBase* const> group);
    // Every element of the shown screen; the head stays the head (or, with nothing selected, the
    // screen's first element becomes it), so nothing is reordered.
    void SelectAll();
    // Selects `element` when it is the shown screen's head, else nothing; never reorders (undo
    // brings a selection back this way).
    void SelectIfHead(CBase* element);
    // SelectIfHead for a group: the first must be the head; the others still on the screen follow.
    void RestoreSelection(std::span<CBase* const> group);
    // The tail (or, backward, the element after the head) becomes the selected head.
    void CycleSelection(bool backward);

    std::optional<ElementKind> insertKind() const { return insertKind_; }
    // The same kind again leaves insert mode; another kind starts it with its default rectangle and
    // clears the selection. Any change of insert mode lets go of an imported picture.
    void SetInsertKind(std::optional<ElementKind> kind);
    // Picture insert mode for an imported image: the next press on the canvas places it.
    void StartPictureInsert(MonoBitmap image);
    const MonoBitmap* importedPicture() const { return importedPicture_ ? &*importedPicture_ : nullptr; }
    const Rect& insertRect() const { return insertRect_; }
    void SetInsertRect(const Rect& rect);

    // A new project: nothing selected, no insert mode.
    void Reset();

signals:
    // The screen shown, the selection or insert mode changed.
    void changed();
    // Only the insert rectangle moved.
    void insertRectChanged();

private:
    bool OnShownScreen(const CBase* element) const;
    // Raises `element` to the head of the shown screen's list; false when it is not there.
    bool Raise(CBase* element);

    const std::unique_ptr<CProject>& project_;
    CBase* selected_ = nullptr;
    std::vector<CBase*> further_;
    std::optional<ElementKind> insertKind_;
    std::optional<MonoBitmap> importedPicture_;
    Rect insertRect_;
};

}  // namespace kelvo::ui
