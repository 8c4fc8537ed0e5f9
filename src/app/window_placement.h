// Where the editor's main window opens: the remembered place when it still fits a screen.
#pragma once
#include <optional>
#include <span>

namespace kelvo {

// A rectangle of the desktop in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(const ScreenRect& inner) const;
    bool operator==(const ScreenRect&) const = default;
};

// The main window's frame at start-up. `available` holds each screen's free area (without
// panels and docks), the primary screen's first. The remembered frame is kept when it lies wholly
// inside one of them; otherwise the window takes the remembered size (`firstSize` without one),
// shrunk to fit, centred in the primary screen's free area.
ScreenRect PlaceMainWindow(const std::optional<ScreenRect>& remembered, ScreenRect firstSize,
                           std::span<const ScreenRect> available);

}  // namespace kelvo
