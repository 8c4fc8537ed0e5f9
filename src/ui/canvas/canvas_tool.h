#pragma once
#include <QtCore/qnamespace.h>
#include <functional>

#include "elements/geometry.h"

namespace kelvo::ui {

class CDorvaDoc;

// What a tool may reach: the document (project, undo stack, edit session) and the canvas's move
// cursor. Points arrive in canvas pixels, converted once by the canvas area.
struct CanvasToolContext {
    CDorvaDoc& doc;
    std::function<void(bool moving)> showMoving;
    // Paints the canvas again (a rubber band moved).
    std::function<void()> repaint = [] {};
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
    // Ctrl among `modifiers` adds to the selection instead of replacing it.
    virtual void Press(Point point, Qt::KeyboardModifiers modifiers = {}) = 0;
    virtual void Move(Point point) = 0;
    virtual void Release() = 0;
};

}  // namespace kelvo::ui
