#pragma once
#include <QObject>
#include <optional>
#include <vector>

#include "support/bytes.h"
#include "ui/canvas/canvas_tool.h"

namespace kelvo {
class CBase;
class CMainView;
}  // namespace kelvo

namespace kelvo::ui {

// Select and drag: a press picks the element on top under the pointer and raises it to the head
// (selecting, not an edit); a press on one of several selected keeps them all and makes it the
// head; Ctrl+press adds or removes an element. Moving drags the selection in grid steps. Each
// grid step goes through the undo stack at once and folds into one step with the rest of the drag
// (and with moves of the same elements just before), so observers and the autosave never see a
// half-moved group. A press on empty canvas starts a rubber band that selects what it encloses
// (Ctrl adds to the selection). Escape puts the group back where the drag found it or drops the
// band; an undo from elsewhere ends the drag first.
class CSelectTool : public QObject, public CCanvasTool {
    Q_OBJECT
public:
    explicit CSelectTool(CanvasToolContext context);

    void Deactivate() override;
    bool Cancel() override;
    void Press(Point point, Qt::KeyboardModifiers modifiers = {}) override;
    void Move(Point point) override;
    void Release() override;
    // Starts a drag of `element` from `anchor` (a placing press goes on this way).
    void BeginDrag(Point anchor, CBase& element);
    bool dragging() const { return !group_.empty() || band_.has_value(); }
    // The rubber band being dragged, in canvas pixels (both corners' dots included).
    std::optional<Rect> band() const;

private:
    struct Band {
        Point from;
        Point to;
        bool adds = false;
    };
    void BeginGroupDrag(Point anchor, std::vector<CBase*> group);
    void DragTo(Point point);
    void FinishBand();
    void EndDrag();

    CanvasToolContext context_;
    std::vector<CBase*> group_;  // the elements being dragged, the head first
    CMainView* screen_ = nullptr;
    Point anchor_;
    Bytes start_;  // their records when the drag began
    std::optional<Band> band_;
    bool pushing_ = false;
};

}  // namespace kelvo::ui
