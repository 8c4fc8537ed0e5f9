/*
 * Decides the main window's frame at start-up: the remembered frame when one screen's free area
 * contains it whole, otherwise a size clipped to the primary free area and centred there.
 */
#include "app/window_placement.h"

#include <algorithm>

namespace kelvo {

bool ScreenRect::Contains(const ScreenRect& inner) const {
    // Edges may touch: a 100-wide frame at x = 0 fits a 100-wide area at x = 0.
    return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width && inner.y + inner.height <= y + height;
}

ScreenRect PlaceMainWindow(const std::optional<ScreenRect>& remembered, ScreenRect firstSize,
                           std::span<const ScreenRect> available) {
    if (remembered && remembered->width > 0 && remembered->height > 0) {
        for (const ScreenRect& area : available) {
            if (area.Contains(*remembered)) return *remembered;
        }
    }
    const ScreenRect size = remembered && remembered->width > 0 && remembered->height > 0 ? *remembered : firstSize;
    if (available.empty())
        return {remembered ? remembered->x : 0, remembered ? remembered->y : 0, size.width, size.height};
    const ScreenRect& area = available.front();
    const int width = std::min(size.width, area.width);
    const int height = std::min(size.height, area.height);
    // A 1200-wide window in a 1000-wide area at x = 0 becomes 1000 wide at x = 0.
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

}  // namespace kelvo
