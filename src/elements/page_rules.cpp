/*
 * Gives the position rules every page shares. The X and Y ranges run from 0 to limits set by the
 * element's current rectangle size in dots, and the element is placed again when either coordinate
 * changed.
 */
#include "elements/page_rules.h"

#include "elements/base.h"

namespace kelvo {

PositionRanges PositionRangesOf(const CBase& e, CanvasSize canvas) {
    const PositionLimits limits =
        PositionBoxLimits(canvas, PixelsToDots(e.rect.right - e.rect.left), PixelsToDots(e.rect.bottom - e.rect.top));
    // The lower bound of both boxes is always 0.
    return {{0, limits.xMax}, {0, limits.yMax}};
}

bool ApplyPositionChange(CBase& e, const CBase& before) {
    if (e.x == before.x && e.y == before.y) return false;
    // x and y are in dots, while Place takes canvas pixels, so both are converted back first.
    e.Place(DotsToPixels(e.x), DotsToPixels(e.y));
    return true;
}

}  // namespace kelvo
