/*
 * Checks the address-entry rules against the profiles that ApplyProtocolProfile sets up for real
 * protocol numbers. For a protocol, an address use and an area, AddressControls reports which
 * controls are shown, which number bases apply, the station and address ranges, and whether the
 * offset or the register count can be edited. Profiled builds a profile once and hands out the
 * protocol context. AreaIndex turns an area name into the index a PlcAddress stores, so each case
 * can name its area as the profile lists it.
 */
#include "elements/address_rules.h"

#include <gtest/gtest.h>

#include "protocols/protocol_profile.h"

namespace kelvo {
namespace {

struct Profiled {
    explicit Profiled(int p, std::uint8_t commStation = 1) : protocol(p) {
        // Fills the profile for protocol p, with commStation as the station, so that every case
        // sees what the real protocol offers.
        ApplyProtocolProfile(profile, p, commStation);
    }
    ProtocolContext ctx() const { return {protocol, profile}; }
    int protocol;
    ProtocolProfile profile;
};

// Finds the position of an area name in the list AddressAreaNames gives for this use; a name that
// is not listed records a test failure and falls back to 0.
std::uint8_t AreaIndex(const ProtocolContext& ctx, AddressUse use, std::string_view name) {
    const auto names = AddressAreaNames(ctx, use);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<std::uint8_t>(i);
    }
    ADD_FAILURE() << "no area " << name;
    return 0;
}

TEST(AddressRulesTest, ShownControlsAndNumberBasesByProtocolUseAndArea) {
    struct Case {
        int protocol;
        AddressUse use;
        std::string_view area;
        bool subAddress, offset, octal, hex;
    };
    const Case cases[] = {
        {7, AddressUse::Register, "R", false, false, true, false},
        {7, AddressUse::Light, "M", false, false, true, false},
        {1, AddressUse::Register, "W", true, false, false, true},
        {1, AddressUse::Light, "B", true, true, false, true},
        {19, AddressUse::Light, "0x", false, false, false, false},
        {19, AddressUse::Light, "4x", true, false, false, false},
        {20, AddressUse::Light, "X", false, false, true, false},
        {20, AddressUse::Light, "M", false, false, false, false},
        {25, AddressUse::Light, "3x", true, false, false, false},
        {3, AddressUse::KeyCoil, "0x", false, false, false, false},
        {21, AddressUse::KeyCoil, "4x", true, false, false, false},
        {44, AddressUse::KeyRegister, "Int", true, false, false, false},
        {5, AddressUse::KeyRegister, "DM", false, false, false, false},
        {3, AddressUse::Register, "4x", false, false, false, false},
        {44, AddressUse::Register, "Int", true, false, false, false},
    };
    // The address is left at its defaults except for the area, so only the protocol, the use and
    // the area decide the control state.
    for (const auto& c : cases) {
        const Profiled p(c.protocol);
        PlcAddress address;
        address.area = AreaIndex(p.ctx(), c.use, c.area);
        const AddressControlState s = AddressControls(p.ctx(), c.use, address);
        const std::string what = std::to_string(c.protocol) + " " + std::string(c.area);
        EXPECT_EQ(s.showSubAddress, c.subAddress) << what;
        EXPECT_EQ(s.showOffset, c.offset) << what;
        EXPECT_EQ(s.addressOctal, c.octal) << what;
        EXPECT_EQ(s.addressHex, c.hex) << what;
    }
}

TEST(AddressRulesTest, RangesFollowTheProfile) {
    const Profiled p21(21, 5);
    const AddressControlState s = AddressControls(p21.ctx(), AddressUse::Register, {});
    // With station 5, protocol 21 pins the station box to exactly 5, and its address box runs from
    // 1 to 65535.
    EXPECT_EQ(s.station, (NumberBoxRange{5, 5}));
    EXPECT_EQ(s.address, (NumberBoxRange{1, 65535}));
    const Profiled p29(29);
    // For protocol 29 the range depends on the use: a lamp address goes up to 31 and a register
    // address up to 4094.
    EXPECT_EQ(AddressControls(p29.ctx(), AddressUse::Light, {}).address, (NumberBoxRange{0, 31}));
    EXPECT_EQ(AddressControls(p29.ctx(), AddressUse::Register, {}).address, (NumberBoxRange{0, 4094}));
}

TEST(AddressRulesTest, AreasThatFixTheRegisterCount) {
    // For some areas the register count is fixed by the protocol and area name; other areas return
    // nullopt and leave the count to the user.
    EXPECT_EQ(FixedRegisterCount(20, "C_double"), 2);
    EXPECT_EQ(FixedRegisterCount(23, "T"), 1);
    EXPECT_EQ(FixedRegisterCount(20, "SD"), std::nullopt);
    EXPECT_EQ(FixedRegisterCount(29, "AQW"), 1);
    EXPECT_EQ(FixedRegisterCount(30, "VW"), std::nullopt);
    const Profiled p30(30);
    PlcAddress aiw;
    aiw.area = AreaIndex(p30.ctx(), AddressUse::Register, "AIW");
    // An area with a fixed count disables the count control; AIW of protocol 30 is such an area.
    EXPECT_FALSE(AddressControls(p30.ctx(), AddressUse::Register, aiw).registerCountEnabled);
}

TEST(AddressRulesTest, AlarmOffsetOfModbusCoilsIsDisabled) {
    // For protocols 19 and 25 the alarm offset is disabled for the 0x coils but enabled for the 4x
    // registers.
    for (int protocol : {19, 25}) {
        const Profiled p(protocol);
        PlcAddress address;
        address.area = AreaIndex(p.ctx(), AddressUse::AlarmList, "0x");
        EXPECT_FALSE(AddressControls(p.ctx(), AddressUse::AlarmList, address).offsetEnabled);
        address.area = AreaIndex(p.ctx(), AddressUse::AlarmList, "4x");
        EXPECT_TRUE(AddressControls(p.ctx(), AddressUse::AlarmList, address).offsetEnabled);
    }
}

TEST(AddressRulesTest, Protocol31VariablesBySet) {
    const Profiled p(31);
    EXPECT_TRUE(AddressControls(p.ctx(), AddressUse::Register, {}).showSubType);
    // The subtype argument picks one of several name sets; each comment names the set that the
    // count identifies.
    EXPECT_EQ(AddressSubTypeNames(p.ctx(), AddressUse::Register, 6).size(), 4u);      // DU, word set A
    EXPECT_EQ(AddressSubTypeNames(p.ctx(), AddressUse::KeyRegister, 0).size(), 22u);  // RC, word set B
    EXPECT_EQ(AddressSubTypeNames(p.ctx(), AddressUse::KeyCoil, 0).size(), 11u);      // RC, bit set A
    EXPECT_EQ(AddressSubTypeNames(p.ctx(), AddressUse::Light, 0).size(), 13u);        // RC, bit set B
    const Profiled p3(3);
    // A protocol without variable sets returns no subtype names.
    EXPECT_TRUE(AddressSubTypeNames(p3.ctx(), AddressUse::Register, 0).empty());
}

}  // namespace
}  // namespace kelvo
