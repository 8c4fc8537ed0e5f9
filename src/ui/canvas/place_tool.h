#pragma once
#include "ui/canvas/canvas_tool.h"

namespace kelvo::ui {

class CDorvaView;
class CSelectTool;

// Insert mode: the insert rectangle follows the snapped pointer; a press places the element of
// the insert kind at its corner, ends insert mode and goes on as a drag of the new element.
class CPlaceTool : public CCanvasTool {
public:
    CPlaceTool(CDorvaView& view, CSelectTool& drag) : view_(view), drag_(drag) {}

    void Press(Point point) override;
    void Move(Point point) override;
    void Release() override {}

private:
    CDorvaView& view_;
    CSelectTool& drag_;
};

}  // namespace kelvo::ui
