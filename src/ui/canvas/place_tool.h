#pragma once
#include "ui/canvas/canvas_tool.h"

namespace kelvo::ui {

class CSelectTool;

// Insert mode: the insert rectangle follows the snapped pointer; a press places the element of
// the insert kind at its corner (one step), ends insert mode and goes on as a drag of the new
// element. Escape leaves insert mode without placing anything.
class CPlaceTool : public CCanvasTool {
public:
    CPlaceTool(CanvasToolContext context, CSelectTool& drag) : context_(std::move(context)), drag_(drag) {}

    bool Cancel() override;
    void Press(Point point, Qt::KeyboardModifiers modifiers = {}) override;
    void Move(Point point) override;
    void Release() override {}

private:
    CanvasToolContext context_;
    CSelectTool& drag_;
};

}  // namespace kelvo::ui
