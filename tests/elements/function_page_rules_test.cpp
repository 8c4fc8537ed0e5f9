// The function key page's interlocks, the protocol 1 rule and what each action shows.
#include "elements/function_page_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "elements/function.h"

namespace kelvo {
namespace {

struct Protocol {
    explicit Protocol(int number) : protocol(number) { ApplyProtocolProfile(profile, number, 1); }
    ProtocolContext ctx() const { return {protocol, profile}; }
    int protocol;
    ProtocolProfile profile;
};

// The snapshot is taken before invisible is set, so ApplyFunctionPageChange sees that flag as the
// only difference. It is expected to clear hand, inverse and double size, ask for a reposition,
// and grey out those three controls; clearing invisible enables hand again.
TEST(FunctionPageRulesTest, InvisibleTakesHandInverseAndDoubleSize) {
    const Protocol modbus(3);
    CFunction key(Point{0, 0}, 3);
    key.hand = 1;
    key.inverse = 1;
    key.doubleSize = 1;
    key.Place(0, 0);
    const CFunction before = key;
    key.invisible = 1;
    const PageUpdate u = ApplyFunctionPageChange(key, before, modbus.ctx());
    EXPECT_TRUE(u.reposition);
    EXPECT_EQ(key.hand + key.inverse + key.doubleSize, 0);
    const FunctionPageControls c = FunctionControls(modbus.ctx(), key);
    EXPECT_FALSE(c.handEnabled || c.inverseEnabled || c.doubleSizeEnabled);
    key.invisible = 0;
    EXPECT_TRUE(FunctionControls(modbus.ctx(), key).handEnabled);
}

// FillFunctionData moves a key made under another protocol onto what protocol 1 allows. Set coil
// becomes a screen jump, time/date becomes a jump to a screen, and coilOperation reads 4
// afterwards. The page then disables both choices and shows the jump page.
TEST(FunctionPageRulesTest, ProtocolOneHasNoCoilAndNoTimeDate) {
    const Protocol p1(1);
    CFunction key(Point{0, 0}, 3);  // made under another protocol: set coil, time/date
    key.action = CFunction::kSetCoil;
    key.jumpKind = CFunction::kJumpToTimeDate;
    FillFunctionData(key, p1.ctx());
    EXPECT_EQ(key.action, CFunction::kScreenJump);
    EXPECT_EQ(key.jumpKind, CFunction::kJumpToScreen);
    EXPECT_EQ(key.coilOperation, 4);
    const FunctionPageControls c = FunctionControls(p1.ctx(), key);
    EXPECT_FALSE(c.setCoilEnabled);
    EXPECT_FALSE(c.timeDateEnabled);
    EXPECT_TRUE(c.showJumpPage);
    // Set register stays reachable.
    const CFunction before = key;
    // Switching to set register and applying the page change checks that the protocol 1 rule
    // leaves this action alone instead of forcing it back to a screen jump.
    key.action = CFunction::kSetRegister;
    ApplyFunctionPageChange(key, before, p1.ctx());
    EXPECT_EQ(key.action, CFunction::kSetRegister);
}

// The profile's show codes further hide the value (entry 4, shown only under protocol 1) and the
// coil operations (entry 6, hidden under protocol 1).
TEST(FunctionPageRulesTest, WhatEachActionShows) {
    const Protocol modbus(3);
    const Protocol p1(1);
    // Each row pairs a protocol, an action and the four page sections expected to be visible. The
    // last two rows differ only in protocol, so their setValue column isolates the protocol 1 show
    // code.
    struct Case {
        const Protocol& protocol;
        std::uint8_t action;
        bool jump, address, coilOps, setValue;
    };
    const Case cases[] = {
        {modbus, CFunction::kSetCoil, false, true, true, false},
        {modbus, CFunction::kScreenJump, true, false, false, false},
        {modbus, CFunction::kSetRegister, false, true, false, false},
        {p1, CFunction::kSetRegister, false, true, false, true},
    };
    for (const Case& c : cases) {
        // The constructor takes the case's protocol number. Action is then overwritten, so the
        // starting action each protocol gives a new key does not matter here.
        CFunction key(Point{0, 0}, c.protocol.protocol);
        key.action = c.action;
        const FunctionPageControls s = FunctionControls(c.protocol.ctx(), key);
        EXPECT_EQ(s.showJumpPage, c.jump) << int(c.action);
        EXPECT_EQ(s.showAddressPage, c.address) << int(c.action);
        EXPECT_EQ(s.showCoilOperations, c.coilOps) << int(c.action);
        EXPECT_EQ(s.showSetValue, c.setValue) << int(c.action);
    }
    // A jump to the alarm list has no screen to pick, so the screen number control is expected to
    // be disabled.
    CFunction key(Point{0, 0}, 3);
    key.action = CFunction::kScreenJump;
    key.jumpKind = CFunction::kJumpToAlarmList;
    EXPECT_FALSE(FunctionControls(modbus.ctx(), key).jumpScreenEnabled);
}

// Each case sets the starting format with ApplyNumberFormat, stores a value, then changes only
// keyAction and lets ApplyFunctionPageChange react. Under protocol 3's 16-bit word areas the value
// is clamped into the new format's range: -5 becomes 0 when unsigned, and 40000 and 0xFFFF (65535)
// become 32767 when signed. 40000 survives HEX, which shares the unsigned 0..65535 range.
TEST(FunctionPageRulesTest, FormatChangesKeepWhatFitsOfTheValue) {
    const Protocol modbus(3);  // word areas of 16 bits
    struct Case {
        std::uint8_t fromFormat, toFormat;
        std::int32_t value, expected;
    };
    const Case cases[] = {
        {2, 0, -5, 0},         // signed to unsigned
        {0, 2, 40000, 32767},  // unsigned to signed
        {0, 1, 40000, 40000},  // unsigned to HEX
        {1, 2, 0xFFFF, 32767},
    };
    for (const Case& c : cases) {
        CFunction key(Point{0, 0}, 3);
        key.action = CFunction::kSetRegister;
        key.ApplyNumberFormat(c.fromFormat);
        key.setValue = c.value;
        const CFunction before = key;
        key.keyAction = c.toFormat;
        ApplyFunctionPageChange(key, before, modbus.ctx());
        EXPECT_EQ(key.setValue, c.expected) << int(c.fromFormat) << "->" << int(c.toFormat);
        // signedValue follows the new format only, being 1 just for format 2. FunctionRanges marks
        // the set value as hex just for format 1.
        EXPECT_EQ(key.signedValue, c.toFormat == 2 ? 1 : 0);
        EXPECT_EQ(FunctionRanges(modbus.ctx(), key).setValueHex, c.toFormat == 1);
    }
}

// showSubAddress depends on protocol, action and area together. Set coil in area 0 hides the box
// under protocols 3 and 19, and set register shows it under 44 but hides it under 3.
TEST(FunctionPageRulesTest, SubAddressBoxByProtocolAreaAndAction) {
    struct Case {
        int protocol;
        std::uint8_t action;
        std::uint8_t area;
        bool shown;
    };
    const Case cases[] = {
        {3, CFunction::kSetCoil, 0, false},      // "0x"
        {19, CFunction::kSetCoil, 0, false},     // "0x"
        {44, CFunction::kSetRegister, 0, true},  // only protocol 44 for set register
        {3, CFunction::kSetRegister, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh Protocol is built per row, since each row may name a different protocol and the
        // profile is filled from that number.
        const Protocol p(c.protocol);
        CFunction key(Point{0, 0}, c.protocol);
        key.action = c.action;
        key.area = c.area;
        EXPECT_EQ(FunctionControls(p.ctx(), key).showSubAddress, c.shown) << c.protocol << "/" << int(c.action);
    }
}

}  // namespace
}  // namespace kelvo
