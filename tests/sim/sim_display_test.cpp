// What the simulated panel shows for the values in its PLC memory.
#include <gtest/gtest.h>

#include "elements/bar.h"
#include "elements/text_drawing.h"
#include "elements/tide.h"
#include "sim/register_format.h"
#include "sim_fixture.h"

namespace kelvo {
namespace {

using namespace sim_test;

// Area codes depend on the protocol; for protocol 19, area 3 is "4x", whose bitOffset picks a bit
// within a register.
struct LampCase {
    int protocol;
    std::uint8_t area;
    std::uint8_t bitOffset;
    std::uint8_t logic;  // 0 positive, 1 negative
    std::uint32_t value;
    bool filled;
};

// A lamp counts as filled when its box holds more dots than the outline drawn by a clear,
// positive-logic lamp. For protocol 19 with offset 3, 8 sets bit 3 and fills, while 0xFFF7 has
// every bit but 3 and does not; negative logic inverts this, so 1, with bit 3 clear, fills.
TEST(SimDisplayTest, LampFollowsItsBitAndOffsetInBothLogics) {
    const LampCase cases[] = {
        {3, 0, 0, 0, 0, false},
        {3, 0, 0, 0, 1, true},
        {3, 0, 0, 1, 0, true},
        {3, 0, 0, 1, 1, false},
        // "4x" of protocol 19: bit 3 of a register
        {19, 3, 3, 0, 8, true},
        {19, 3, 3, 0, 0xFFF7, false},
        {19, 3, 3, 1, 8, false},
        {19, 3, 3, 1, 1, true},
    };
    for (const LampCase& c : cases) {
        auto project = image_test::NewProject(c.protocol);
        auto& lamp = Placed(*project->screens[0], std::make_unique<CLight>(c.protocol), 8, 8);
        lamp.area = c.area;
        lamp.address = 20;
        lamp.bitOffset = c.bitOffset;
        lamp.inverse = c.logic;
        SimPanel panel(*project);
        const SimLight& light = panel.Screen().lights.at(0);
        panel.sim->Write(light.at.key, c.value);
        // Reference image: the same lamp with default address and logic and nothing written, which
        // draws only its outline.
        const DotMatrix off = [&] {
            auto outline = image_test::NewProject(c.protocol);
            auto& l = Placed(*outline->screens[0], std::make_unique<CLight>(c.protocol), 8, 8);
            l.area = c.area;
            SimPanel p(*outline);
            return p.Dots();  // positive logic, bit clear: the outline
        }();
        const int dots = DotsIn(panel.Dots(), {8, 8, 24, 24});
        const int outline = DotsIn(off, {8, 8, 24, 24});
        EXPECT_EQ(dots > outline, c.filled)
            << "protocol " << c.protocol << " value " << c.value << " logic " << int(c.logic);
    }
}

struct RegisterCase {
    std::uint8_t registerCount;
    std::uint8_t digits;
    std::uint8_t decimals;
    std::uint8_t signedValue;
    std::uint8_t mode;  // 0 HEX/BCD, 1 decimal
    std::uint32_t raw;
    std::string shown;
};

// 0xFFFF read as signed is -1, so with one decimal it shows "-0.1" in a field one wider for the
// sign. 1000 does not fit in 3 digits and shows as "***". In mode 0 the raw digits are shown as
// they stand, so 0x1234 with two decimals is "12.34". Two registers give 32-bit values: -1000000
// with two decimals is "-10000.00".
TEST(SimDisplayTest, RegisterFormatsItsValue) {
    const RegisterCase cases[] = {
        {1, 5, 0, 0, 1, 1234, " 1234"},
        {1, 4, 1, 0, 1, 1234, "123.4"},
        {1, 4, 1, 1, 1, 0xFFFF, "  -0.1"},
        {1, 4, 4, 0, 1, 12, "0.0012"},
        {1, 3, 0, 0, 1, 1000, "***"},
        {1, 4, 0, 0, 0, 0x1A2B, "1A2B"},
        {1, 4, 2, 0, 0, 0x1234, "12.34"},
        {2, 9, 0, 0, 1, 123456789, "123456789"},
        {2, 8, 2, 1, 1, static_cast<std::uint32_t>(-1000000), " -10000.00"},
        {2, 8, 0, 0, 0, 0xDEADBEEF, "DEADBEEF"},
    };
    for (const RegisterCase& c : cases) {
        auto project = image_test::NewProject(3);
        auto& reg = image_test::AddRegister(*project->screens[0], 0, 0);
        reg.registerCount = c.registerCount;
        reg.digits = c.digits;
        reg.decimals = c.decimals;
        reg.signedValue = c.signedValue;
        reg.mode = c.mode;
        SimPanel panel(*project);
        const SimRegister& r = panel.Screen().registers.at(0);
        EXPECT_EQ(FormatRegister(r, c.raw), c.shown) << c.shown;
    }
}

// Raw 0..4000 is scaled onto 0..1000 and shown with one decimal. Raw 2000 gives 500, shown as "
// 50.0". Typed 250 (25.0) scales back to raw 1000, while typed 1001 would be 4004, above the raw
// upper limit of 4000, so it is refused.
TEST(SimDisplayTest, EngineeringRegisterShowsScaledValues) {
    auto project = image_test::NewProject(3);
    auto& reg = image_test::AddRegister(*project->screens[0], 0, 0);
    reg.limitsOn = 1;
    reg.dataMode = 1;
    reg.digits = 4;
    reg.decimals = 1;
    reg.inputLower = 0;
    reg.inputUpper = 4000;
    reg.engLower = 0;
    reg.engUpper = 1000;  // 100.0 at full raw scale
    SimPanel panel(*project);
    const SimRegister& r = panel.Screen().registers.at(0);
    EXPECT_EQ(FormatRegister(r, 2000), " 50.0");
    EXPECT_EQ(FormatRegister(r, 4000), "100.0");
    EXPECT_EQ(TypedToRaw(r, 250), 1000u);          // 25.0 typed
    EXPECT_EQ(TypedToRaw(r, 1001), std::nullopt);  // beyond the raw upper limit once scaled back
}

// 567 with one decimal must draw " 56.7" at dot (16, 16), exactly as DrawPanelText draws it, with
// nothing else on the display.
TEST(SimDisplayTest, RegisterOnTheDisplayShowsItsMemoryValue) {
    auto project = image_test::NewProject(3);
    auto& reg = image_test::AddRegister(*project->screens[0], 16, 16);
    reg.digits = 4;
    reg.decimals = 1;
    reg.Place(DotsToPixels(16), DotsToPixels(16));
    SimPanel panel(*project);
    panel.sim->Write(panel.Screen().registers.at(0).at.key, 567);
    DotMatrix expected(192, 64);
    DrawPanelText(expected, panel.Fonts(), {16, 16}, " 56.7", false, false, 5 * 8);
    EXPECT_EQ(panel.Dots().Rows(), expected.Rows());
}

// Value 1 shows the first state "AB" and 5 shows "CD"; 7 matches no state, so the box stays empty.
// The editor's rendering equals the first state.
TEST(SimDisplayTest, DynamicTextShowsTheMatchingStateOrNothing) {
    auto project = image_test::NewProject(3);
    auto& dyn = Placed(*project->screens[0], std::make_unique<CDynamic>(3, Point{0, 0}, "AB"), 0, 0);
    dyn.texts[1] = "CD";
    dyn.valueTexts[1] = "5";
    dyn.values[1] = 5;
    dyn.Place(0, 0);
    SimPanel panel(*project);
    const PlcKey key = panel.Screen().dynamics.at(0).at.key;
    const Rect box{0, 0, 16, 16};
    panel.sim->Write(key, 1);  // the first state's value
    const auto first = panel.Dots().Rows();
    panel.sim->Write(key, 5);
    const auto second = panel.Dots().Rows();
    panel.sim->Write(key, 7);
    EXPECT_EQ(DotsIn(panel.Dots(), box), 0);
    EXPECT_NE(first, second);
    const CScreenRender render(panel.image);
    EXPECT_EQ(render.Render(0, panel.Fonts()).Rows(), first);  // the editor's look is the first state
}

struct BarCase {
    std::uint8_t direction;
    std::uint32_t value;  // of 0 to 100
};

// The bar grows from its start edge: up from the bottom, down from the top, left from the right,
// right from the left.
TEST(SimDisplayTest, BarFillsFromItsStartInEachDirection) {
    // The interior leaves a one-dot frame. For an upright bar 12 by 42 at (10, 4), the interior
    // runs from 11 to 21 and from 5 to 45, an area of 10 × 40 = 400, so a value of 50 must light
    // 200 dots.
    for (const std::uint8_t direction : {CBar::kUp, CBar::kDown, CBar::kLeft, CBar::kRight}) {
        for (const std::uint32_t value : {0u, 50u, 100u}) {
            auto project = image_test::NewProject(3);
            auto& bar = Placed(*project->screens[0], std::make_unique<CBar>(3), 10, 4);
            const bool upright = direction < CBar::kLeft;
            bar.direction = direction;
            bar.width = upright ? 12 : 42;
            bar.height = upright ? 42 : 12;
            bar.zeroScale = 0;
            bar.fullScale = 100;
            SimPanel panel(*project);
            panel.sim->Write(panel.Screen().graphs.at(0).at.key, value);
            const DotMatrix dots = panel.Dots();
            const Rect inside{11, 5, 10 + bar.width - 1, 4 + bar.height - 1};
            const int area = (inside.right - inside.left) * (inside.bottom - inside.top);
            EXPECT_EQ(DotsIn(dots, inside), area * static_cast<int>(value) / 100) << int(direction) << " " << value;
            // The interior corner where each direction starts filling; it must be lit exactly when
            // the value is above 0.
            const Point start = direction == CBar::kUp     ? Point{inside.left, inside.bottom - 1}
                                : direction == CBar::kDown ? Point{inside.left, inside.top}
                                : direction == CBar::kLeft ? Point{inside.right - 1, inside.top}
                                                           : Point{inside.left, inside.top};
            EXPECT_EQ(dots.At(start.x, start.y), value > 0) << int(direction) << " " << value;
        }
    }
}

// Four points, sampled every 2 s, normalized to full scale 100. The trend starts with a single
// sample, 0, and takes its next sample at exactly 2000 ms, recording 1.0 for the 100 written
// before. Two more intervals at 50 add 0.5 twice; at 25 the fifth sample, 0.25, pushes out the
// oldest, leaving {1.0, 0.5, 0.5, 0.25}.
TEST(SimDisplayTest, TrendSamplesEveryIntervalAndKeepsItsPoints) {
    auto project = image_test::NewProject(3);
    auto& tide = Placed(*project->screens[0], std::make_unique<CTide>(3), 0, 0);
    tide.width = 60;
    tide.height = 40;
    tide.samplePoints = 4;
    tide.sampleInterval = 2;
    tide.zeroScale = 0;
    tide.fullScale = 100;
    SimPanel panel(*project);
    const SimGraph& g = panel.Screen().graphs.at(0);
    EXPECT_EQ(panel.sim->TrendSamples(g.record), std::vector<double>{0.0});
    panel.sim->Write(g.at.key, 100);
    panel.sim->Advance(1999);
    EXPECT_EQ(panel.sim->TrendSamples(g.record).size(), 1u);
    panel.sim->Advance(1);
    panel.sim->Write(g.at.key, 50);
    panel.sim->Advance(4000);
    EXPECT_EQ(panel.sim->TrendSamples(g.record), (std::vector<double>{0.0, 1.0, 0.5, 0.5}));
    panel.sim->Write(g.at.key, 25);
    panel.sim->Advance(2000);
    EXPECT_EQ(panel.sim->TrendSamples(g.record), (std::vector<double>{1.0, 0.5, 0.5, 0.25}));
    // Oldest at the left edge: full scale, a dot in the top row inside the frame.
    EXPECT_TRUE(panel.Dots().At(1, 1));
}

}  // namespace
}  // namespace kelvo
