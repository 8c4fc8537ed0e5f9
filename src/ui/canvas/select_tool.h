#pragma once
#include <QString>
#include <cstdint>

#include "support/bytes.h"
#include "ui/canvas/canvas_tool.h"

namespace kelvo::ui {

class CDorvaView;

// Select and drag: a press picks the element on top under the pointer and raises it to the
// head; moving drags it in grid steps. The whole press-move-release is one undo step.
class CSelectTool : public CCanvasTool {
public:
    explicit CSelectTool(CDorvaView& view) : view_(view) {}

    void Press(Point point) override;
    void Move(Point point) override;
    void Release() override;
    // Starts a drag of the head element from `anchor`; `before` is the screen's record before
    // the step began (a placing press hands its step over this way).
    void BeginDrag(Point anchor, Bytes before, int selectionBefore, const QString& text);
    bool dragging() const { return dragging_; }

private:
    CDorvaView& view_;
    bool dragging_ = false;
    Point anchor_;
    Bytes before_;
    int selectionBefore_ = -1;
    std::uint16_t screenNumber_ = 0;
    QString text_;
};

}  // namespace kelvo::ui
