#pragma once
#include "elements/geometry.h"

namespace kelvo::ui {

// What the canvas does with the mouse in one mode; points are canvas pixels.
class CCanvasTool {
public:
    virtual ~CCanvasTool() = default;
    virtual void Press(Point point) = 0;
    virtual void Move(Point point) = 0;
    virtual void Release() = 0;
};

}  // namespace kelvo::ui
