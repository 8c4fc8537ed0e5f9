#pragma once
#include <functional>

#include "elements/geometry.h"

namespace kelvo::ui {

class CDorvaDoc;

// What a tool may reach: the document (project, undo stack, edit session) and the canvas's move
// cursor. Points arrive in canvas pixels, converted once by the canvas area.
struct CanvasToolContext {
    CDorvaDoc& doc;
    std::function<void(bool moving)> showMoving;
};

// What the canvas does with the mouse in one mode. A tool is activated when it takes the mouse
// and deactivated when it gives it up; Cancel (Escape) drops what it is in the middle of.
class CCanvasTool {
public:
    virtual ~CCanvasTool() = default;
    virtual void Activate() {}
    virtual void Deactivate() {}
    // False when there was nothing to cancel.
    virtual bool Cancel() = 0;
    virtual void Press(Point point) = 0;
    virtual void Move(Point point) = 0;
    virtual void Release() = 0;
};

}  // namespace kelvo::ui
