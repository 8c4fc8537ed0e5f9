// The shared page of bar and trend graphs: direction turns, scales, register counts, sampling.
#include "elements/bar_tide_page_rules.h"

#include <gtest/gtest.h>

#include "elements/bar.h"
#include "elements/tide.h"

namespace kelvo {
namespace {

// Fills the profile with the protocol's own settings, so these tests use real word areas. ctx()
// refers to the member profile, so the Protocol must outlive every context taken from it.
struct Protocol {
    explicit Protocol(int number) : protocol(number) { ApplyProtocolProfile(profile, number, 1); }
    ProtocolContext ctx() const { return {protocol, profile}; }
    int protocol;
    ProtocolProfile profile;
};

TEST(BarTidePageRulesTest, TurningBetweenUprightAndLyingSwapsTheSize) {
    const Protocol modbus(3);
    struct Step {
        std::uint8_t direction;
        int width, height;
        bool reposition;
    };
    // Starting upright, kDown keeps the size and needs no reposition. kLeft swaps to 48 x 16 and
    // asks for one, kRight stays lying, and kUp swaps back. A reposition is requested exactly when
    // the size swaps.
    const Step steps[] = {
        {CBar::kDown, 16, 48, false},
        {CBar::kLeft, 48, 16, true},
        {CBar::kRight, 48, 16, false},
        {CBar::kUp, 16, 48, true},
    };
    CBar bar(modbus.ctx(), Point{0, 0});
    for (const Step& s : steps) {
        // ApplyBarTidePageChange compares the edited bar with this snapshot to find which control
        // changed.
        const CBar before = bar;
        bar.direction = s.direction;
        const PageUpdate u = ApplyBarTidePageChange(bar, before, modbus.ctx());
        EXPECT_EQ(bar.width, s.width) << int(s.direction);
        EXPECT_EQ(bar.height, s.height) << int(s.direction);
        EXPECT_EQ(u.reposition, s.reposition) << int(s.direction);
    }
}

TEST(BarTidePageRulesTest, SignAndModeRereadTheScales) {
    const Protocol modbus(3);  // 16-bit registers
    CBar bar(modbus.ctx(), Point{0, 0});
    bar.mode = 1;
    bar.fullScale = 60000;
    bar.zeroScale = 0;
    CBar before = bar;
    bar.signedValue = 1;
    ApplyBarTidePageChange(bar, before, modbus.ctx());
    // Turning signed bounds the 16-bit full scale 60000 down to 32767, the top of the new range.
    EXPECT_EQ(bar.fullScale, 32767);
    EXPECT_EQ(BarTideRanges(modbus.ctx(), bar).scales, (LimitRange{-32768, 32767, true}));
    EXPECT_TRUE(BarTideControls(modbus.ctx(), bar).signedEnabled);
    before = bar;
    bar.mode = 0;  // HEX/BCD has no sign
    ApplyBarTidePageChange(bar, before, modbus.ctx());
    EXPECT_EQ(bar.signedValue, 0);
    EXPECT_FALSE(BarTideControls(modbus.ctx(), bar).signedEnabled);
    // Two registers make 32-bit scales that the edits read as text.
    before = bar;
    bar.registerCount = 2;
    ApplyBarTidePageChange(bar, before, modbus.ctx());
    EXPECT_TRUE(BarTideControls(modbus.ctx(), bar).scalesReadText);
}

TEST(BarTidePageRulesTest, EmersonAreasFixTheRegisterCount) {
    const Protocol emerson(20);  // word areas D, SD, Z, T, C, C_double
    struct Case {
        std::uint8_t area;
        std::uint8_t count;
        bool editable;
    };
    // Area D keeps the count of 2 and stays editable. Z forces 1 and "C_double" forces 2, both
    // locked.
    const Case cases[] = {{0, 2, true}, {2, 1, false}, {5, 2, false}};
    for (const Case& c : cases) {
        CBar bar(emerson.ctx(), Point{0, 0});
        const CBar before = bar;
        bar.area = c.area;
        bar.registerCount = 2;
        ApplyBarTidePageChange(bar, before, emerson.ctx());
        EXPECT_EQ(bar.registerCount, c.count) << int(c.area);
        EXPECT_EQ(BarTideControls(emerson.ctx(), bar).registerCountEnabled, c.editable) << int(c.area);
    }
}

TEST(BarTidePageRulesTest, ANarrowerTrendTakesFewerSamples) {
    const Protocol modbus(3);
    CTide trend(modbus.ctx(), Point{0, 0});
    trend.samplePoints = 60;
    const CTide before = trend;
    trend.width = 30;
    // Narrowing a trend to 30 wide asks for a reposition and cuts samplePoints from 60 to the new
    // upper bound 28, with a range of 2..28.
    const PageUpdate u = ApplyBarTidePageChange(trend, before, modbus.ctx());
    EXPECT_TRUE(u.reposition);
    EXPECT_EQ(trend.samplePoints, 28);
    EXPECT_EQ(BarTideRanges(modbus.ctx(), trend).samplePoints, (NumberBoxRange{2, 28}));
    EXPECT_FALSE(BarTideControls(modbus.ctx(), trend).isBar);
}

}  // namespace
}  // namespace kelvo
