// Where the main window opens on the screens there are now.
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvo {
namespace {

TEST(WindowPlacement, TheRememberedFrameStaysOnlyWhereItStillFits) {
    const ScreenRect primary{0, 0, 1366, 728};        // a panel below
    const ScreenRect second{1366, -200, 1920, 1080};  // to the right, higher up
    // This is the frame size used whenever nothing usable is remembered.
    const ScreenRect first{0, 0, 1000, 600};
    const struct {
        const char* what;
        std::optional<ScreenRect> remembered;
        std::vector<ScreenRect> screens;
        // Centring splits the spare room evenly: 1366 - 1000 = 366 gives x 183 and 728 - 600 = 128
        // gives y 64; an area away from the origin adds its origin, so x is 100 + 100 and y is 50
        // + 50.
        ScreenRect expected;
    } cases[] = {
        {"never placed: centred", std::nullopt, {primary}, {183, 64, 1000, 600}},
        {"kept on the primary screen", ScreenRect{10, 20, 800, 500}, {primary}, {10, 20, 800, 500}},
        {"kept on the second screen", ScreenRect{2000, -100, 900, 700}, {primary, second}, {2000, -100, 900, 700}},
        {"second screen gone: centred with its size", ScreenRect{2000, -100, 900, 700}, {primary}, {233, 14, 900, 700}},
        {"across two screens: centred", ScreenRect{1000, 0, 800, 500}, {primary, second}, {283, 114, 800, 500}},
        {"reaching under the panel", ScreenRect{0, 300, 800, 500}, {primary}, {283, 114, 800, 500}},
        {"larger than the screen: shrunk to it", ScreenRect{0, 0, 1920, 1080}, {primary}, {0, 0, 1366, 728}},
        {"an empty frame counts as none", ScreenRect{5, 5, 0, 0}, {primary}, {183, 64, 1000, 600}},
        {"a free area away from the origin", std::nullopt, {ScreenRect{100, 50, 1200, 700}}, {200, 100, 1000, 600}},
    };
    // A remembered frame is kept only when it lies wholly inside one screen. A frame that
    // straddles two screens or reaches past the usable bottom is centred on the first listed
    // screen at its own size, as in (1366 - 800) / 2 = 283, and a frame that is too large is cut
    // to that screen.
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceMainWindow(c.remembered, first, c.screens), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace kelvo
