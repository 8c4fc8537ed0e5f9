// The X and Y boxes of every kind's page: the whole element stays on the panel of the protocol.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "elements/bar.h"
#include "elements/chars.h"
#include "elements/do_vuza_pic.h"
#include "elements/dynamic.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "elements/register_page_rules.h"
#include "elements/tide.h"
#include "protocols/protocol_profile.h"

namespace kelvo {
namespace {

// The largest X and Y that the kind's page rules allow for a new element of that kind.
using PageLimits = std::function<PositionLimits(int protocol)>;

// Every helper builds its canvas from the protocol number, so the limits it returns depend on that
// protocol's panel.
CanvasSize CanvasOf(int protocol) { return CanvasSize::ForProtocol(protocol); }

PositionLimits TextLimits(int protocol) {
    CChars e(protocol, Point{}, "AB");  // 16 x 16 dots
    // The position is set to the origin first so the limits reflect only the element's size.
    e.SetPosition(0, 0);
    return e.PositionLimitsOn(CanvasOf(protocol));
}

PositionLimits DynamicLimits(int protocol) {
    const CDynamic e(protocol, Point{}, "abcd");  // 32 x 16 dots
    return e.PositionLimitsOn(CanvasOf(protocol));
}

// The profile is applied to the protocol before the context is built. Only the maximum of each
// position box is kept, because the test compares upper bounds.
PositionLimits RegisterLimits(int protocol) {
    ProtocolProfile profile;
    ApplyProtocolProfile(profile, protocol, 1);
    const ProtocolContext ctx{protocol, profile};
    const RegisterPageRanges r = RegisterRanges(ctx, CRegister(ctx, Point{}));  // 5 digits: 40 x 16 dots
    return {static_cast<int>(r.x.max), static_cast<int>(r.y.max)};
}

// Serves both CLight and CFunction, which take the maxima of their X and Y spin ranges rather than
// a PositionLimits call.
template <class LightOrKey>
PositionLimits LightFuncLimits(int protocol) {
    LightOrKey e(protocol);  // 16 x 16 dots
    e.SetPosition(0, 0);
    return {static_cast<int>(e.XSpinRange(CanvasOf(protocol)).max),
            static_cast<int>(e.YSpinRange(CanvasOf(protocol)).max)};
}

// Serves CBar and CTide. The upper ends of the layout ranges are the limits.
template <class Graph>
PositionLimits GraphLimits(int protocol) {
    const Graph e(protocol);  // bar 16 x 48, trend 96 x 48 dots
    const LayoutRanges r = BarTideLayoutRanges(e, CanvasOf(protocol));
    return {r.x.high, r.y.high};
}

PositionLimits PictureLimits(int protocol) {
    // A 20 by 10 bitmap whose zeroed pixel bytes are sized by MonoStride(20) rows times 10.
    const CDoVuzaPic e(protocol, Point{}, MonoBitmap{20, 10, Bytes(MonoStride(20) * 10)});
    return e.PositionLimitsOn(CanvasOf(protocol));
}

TEST(PositionLimitsTest, EveryKindStaysOnThePanelOfItsProtocol) {
    struct Case {
        std::string kind;
        PageLimits limits;
        int width, height;
    };
    const Case cases[] = {
        {"text", TextLimits, 16, 16},
        {"dynamic text", DynamicLimits, 32, 16},
        {"register", RegisterLimits, 40, 16},
        {"light", LightFuncLimits<CLight>, 16, 16},
        {"function key", LightFuncLimits<CFunction>, 16, 16},
        {"bar graph", GraphLimits<CBar>, 16, 48},
        {"trend graph", GraphLimits<CTide>, 96, 48},
        {"picture", PictureLimits, 20, 10},
    };
    for (const Case& c : cases) {
        // The expected limit is the panel width minus the element width, and 64 minus its height.
        // For example, the trend graph of 96 by 48 under protocol 45 gives {128 - 96, 64 - 48} =
        // {32, 16}.
        for (const auto& [protocol, panelWidth] : {std::pair{3, 192}, std::pair{46, 192}, std::pair{45, 128}}) {
            // Names the kind and protocol in any failure, since one loop covers all 24
            // combinations.
            SCOPED_TRACE(c.kind + " under protocol " + std::to_string(protocol));
            EXPECT_EQ(c.limits(protocol), (PositionLimits{panelWidth - c.width, 64 - c.height}));
        }
    }
}

TEST(PositionLimitsTest, AnElementLargerThanThePanelGetsNoRoom) {
    // An element wider or taller than the panel gets {0, 0} rather than negative limits. An
    // element exactly the panel size, 192 by 64 under protocol 3, also has no room.
    EXPECT_EQ(PositionBoxLimits(CanvasSize::ForProtocol(45), 200, 80), (PositionLimits{0, 0}));
    EXPECT_EQ(PositionBoxLimits(CanvasSize::ForProtocol(3), 192, 64), (PositionLimits{0, 0}));
}

}  // namespace
}  // namespace kelvo
