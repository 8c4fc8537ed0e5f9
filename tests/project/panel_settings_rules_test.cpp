/*
 * Checks the rules that turn panel settings, a protocol number and that protocol's profile into a
 * settings dialog's labels, enabled controls and value ranges. ProfileOf and WithFlags build the
 * inputs, and each test passes them to EvaluatePanelSettings or PanelSettingsRangesFor and
 * compares single fields. Most tests walk a case table, and each failure message names the
 * protocol and flags that broke.
 */
#include "project/panel_settings_rules.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Starts from a default ProtocolProfile and lets ApplyProtocolProfile fill it for the protocol;
// every test passes 0 as the third argument.
ProtocolProfile ProfileOf(int protocol) {
    ProtocolProfile profile;
    ApplyProtocolProfile(profile, protocol, 0);
    return profile;
}

// Only the flags and the control register address are set, so every other field keeps its
// PanelSettings default.
PanelSettings WithFlags(std::uint8_t flags, std::uint16_t address = 100) {
    PanelSettings s;
    s.panelFlags = flags;
    s.controlRegisterAddress = address;
    return s;
}

// Each ticked flag takes the next register after the previous ticked one, in bit order, and
// unticked flags get no label; the register step and notation come from the protocol.
TEST(PanelSettingsRulesTest, LabelsNameConsecutiveRegistersOfTheTickedFlags) {
    struct Case {
        int protocol;
        std::uint8_t flags;
        std::uint16_t address;
        std::array<std::string, 3> labels;
    };
    // Worked case 0b101 at VW100: bit 0 gets VW100, bit 1 is empty, and bit 2 gets VW102, so an
    // unticked flag reserves no register.
    const Case cases[] = {
        {2, 0b111, 100, {"对应VW100", "对应VW102", "对应VW104"}},
        {2, 0b100, 100, {"", "", "对应VW100"}},  // the clock alone uses the control register itself
        {2, 0b101, 100, {"对应VW100", "", "对应VW102"}},
        {2, 0b110, 100, {"", "对应VW100", "对应VW102"}},
        {2, 0b000, 100, {"", "", ""}},
        {15, 0b011, 10, {"对应N7:10", "对应N7:11", ""}},  // ":" between file and word
        {7, 0b011, 8, {"对应R10", "对应R11", ""}},        // octal, as the box shows it
    };
    for (const Case& c : cases) {
        const ProtocolProfile profile = ProfileOf(c.protocol);
        const PanelSettings settings = WithFlags(c.flags, c.address);
        const PanelSettingsControls controls = EvaluatePanelSettings(settings, c.protocol, profile);
        EXPECT_EQ(controls.labels, c.labels) << "protocol " << c.protocol << " flags " << int(c.flags);
        // A direction control is enabled exactly when its label is non-empty, so the label table
        // also gives the expected directionEnabled values.
        for (int i = 0; i < kPanelFlagCount; ++i) {
            EXPECT_EQ(controls.directionEnabled[i], !c.labels[i].empty());
        }
    }
}

TEST(PanelSettingsRulesTest, EnablingFollowsFlagsProfileAndProtocol) {
    struct Case {
        int protocol;
        std::uint8_t flags;
        bool requireRegister;
        bool controlRegister, area, station;
    };
    const Case cases[] = {
        {2, 0, true, false, false, false},  // no flag: register, area and station are off
        {2, 0b001, true, true, true, true},
        {2, 0b010, false, true, false, true},  // the area stays fixed when the profile needs none
        {15, 0b100, true, true, true, false},  // the station is fixed for protocol 15
    };
    for (const Case& c : cases) {
        ProtocolProfile profile = ProfileOf(c.protocol);
        // Overriding the profile's panelFlagsRequireRegister lets the same protocol show the area
        // both enabled and fixed.
        profile.panelFlagsRequireRegister = c.requireRegister ? 1 : 0;
        const PanelSettingsControls controls = EvaluatePanelSettings(WithFlags(c.flags), c.protocol, profile);
        EXPECT_EQ(controls.controlRegisterEnabled, c.controlRegister) << c.protocol << "/" << int(c.flags);
        EXPECT_EQ(controls.areaEnabled, c.area) << c.protocol << "/" << int(c.flags);
        EXPECT_EQ(controls.stationEnabled, c.station) << c.protocol << "/" << int(c.flags);
    }

    PanelSettings settings;
    // The screen saver's screen control is enabled only for the action that shows a screen.
    for (std::uint8_t action : {kScreenSaverBacklightOff, kScreenSaverShowScreen}) {
        settings.screenSaverAction = action;
        EXPECT_EQ(EvaluatePanelSettings(settings, 2, ProfileOf(2)).screenSaverScreenEnabled,
                  action == kScreenSaverShowScreen);
    }
    ProtocolProfile noFlags = ProfileOf(2);
    // A profile with panelFlagsEnabled at 0 disables the whole flags group, whatever the settings
    // hold.
    noFlags.panelFlagsEnabled = 0;
    EXPECT_FALSE(EvaluatePanelSettings(settings, 2, noFlags).flagsEnabled);
    EXPECT_TRUE(EvaluatePanelSettings(settings, 2, ProfileOf(2)).flagsEnabled);
}

// An area number the list does not know leaves only the address, where the default area gives
// "对应VW100".
TEST(PanelSettingsRulesTest, AreaOutsideTheListLeavesTheNameOut) {
    ProtocolProfile profile = ProfileOf(2);
    PanelSettings settings = WithFlags(0b001);
    settings.controlRegisterArea = 200;
    EXPECT_EQ(EvaluatePanelSettings(settings, 2, profile).labels[0], "对应100");
}

TEST(PanelSettingsRulesTest, ControlRegisterRangeByProtocol) {
    // These protocols start the control register at 1; protocol 2 below starts at 0.
    for (int protocol : {3, 16, 19, 20, 21, 23, 24, 25, 34, 37}) {
        EXPECT_EQ(PanelSettingsRangesFor(protocol, ProfileOf(protocol)).controlRegisterMin, 1) << protocol;
    }
    const ProtocolProfile profile = ProfileOf(2);
    // For protocol 2 the upper register bound and the station range are taken from the profile
    // unchanged.
    const PanelSettingsRanges r = PanelSettingsRangesFor(2, profile);
    EXPECT_EQ(r.controlRegisterMin, 0);
    EXPECT_EQ(r.controlRegisterMax, profile.wordAddressMax);
    EXPECT_EQ(r.stationMin, profile.stationMin);
    EXPECT_EQ(r.stationMax, profile.stationMax);
    EXPECT_FALSE(r.controlRegisterOctal);
    EXPECT_TRUE(PanelSettingsRangesFor(7, ProfileOf(7)).controlRegisterOctal);
}

// 0xF8 becomes 0xFA, so ReportScreen is bit 1; 0xFF becomes 0xFE, so SwitchScreen is bit 0. The
// remaining bits are untouched either way.
TEST(PanelSettingsRulesTest, SettingAFlagKeepsTheOtherBits) {
    EXPECT_EQ(WithPanelFlag(0xF8, PanelFlag::ReportScreen, true), 0xFA);
    EXPECT_EQ(WithPanelFlag(0xFF, PanelFlag::SwitchScreen, false), 0xFE);
}

}  // namespace
}  // namespace kelvo
