#pragma once
#include <QObject>

#include "support/bytes.h"
#include "ui/canvas/canvas_tool.h"

namespace kelvo {
class CBase;
}

namespace kelvo::ui {

// Select and drag: a press picks the element on top under the pointer and raises it to the head
// (selecting, not an edit); moving drags it in grid steps. Each grid step goes through the undo
// stack at once and folds into one step with the rest of the drag (and with moves of the same
// element just before), so observers and the autosave never see a half-moved element. Escape
// puts the element back where the drag found it; an undo from elsewhere ends the drag first.
class CSelectTool : public QObject, public CCanvasTool {
    Q_OBJECT
public:
    explicit CSelectTool(CanvasToolContext context);

    void Deactivate() override { Release(); }
    bool Cancel() override;
    void Press(Point point) override;
    void Move(Point point) override;
    void Release() override;
    // Starts a drag of `element` from `anchor` (a placing press goes on this way).
    void BeginDrag(Point anchor, CBase& element);
    bool dragging() const { return element_ != nullptr; }

private:
    void PushMove(const std::function<void()>& move);

    CanvasToolContext context_;
    CBase* element_ = nullptr;  // the element being dragged
    Point anchor_;
    Bytes start_;  // its record when the drag began
    bool pushing_ = false;
};

}  // namespace kelvo::ui
