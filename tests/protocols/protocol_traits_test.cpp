/*
 * Checks the per-protocol boolean traits and two small helpers. TraitsOf maps a protocol number to
 * a ProtocolTraits. Each case names one bool member through a pointer to member, so a single loop
 * tests every trait against the exact set of protocols that hold it. The loop runs from -1 to
 * kRows + 1, so numbers just outside the table must lack every trait. IsOneOf must also work in a
 * constant expression, and AreaNameAt clamps an index to the last name.
 */
#include "protocols/protocol_traits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "protocols/protocol_catalogue.h"
#include "protocols/protocol_profile.h"

namespace kelvo {
namespace {

// Each trait with exactly the protocols that have it; every other protocol number lacks it.
TEST(ProtocolTraitsTest, EachTraitBelongsToItsProtocolsOnly) {
    struct Case {
        const char* name;
        // This is a pointer to one bool member of ProtocolTraits, applied to each TraitsOf result
        // with .* below.
        bool ProtocolTraits::*trait;
        std::set<int> protocols;
    };
    const Case cases[] = {
        {"namedVariables", &ProtocolTraits::namedVariables, {31}},
        {"modbusExtend", &ProtocolTraits::modbusExtend, {19, 25}},
        {"modbusBitNumbers", &ProtocolTraits::modbusBitNumbers, {19, 20, 21, 25}},
        {"keyCoilsWithoutBitNumber", &ProtocolTraits::keyCoilsWithoutBitNumber, {3, 19, 20, 21, 25}},
        {"doubleCounters", &ProtocolTraits::doubleCounters, {20, 23}},
        {"coilsFromOne", &ProtocolTraits::coilsFromOne, {19, 21, 25}},
        {"addressesFromOne", &ProtocolTraits::addressesFromOne, {3, 16, 19, 21, 25, 31, 33, 34}},
        {"controlRegisterFromOne", &ProtocolTraits::controlRegisterFromOne, {3, 16, 19, 20, 21, 23, 24, 25, 34, 37}},
        {"octalAddresses", &ProtocolTraits::octalAddresses, {kOctalAddressProtocol}},
        {"octalInputsOutputs", &ProtocolTraits::octalInputsOutputs, {20}},
        {"bitAddressTimes16", &ProtocolTraits::bitAddressTimes16, {11, 12, 18, 22}},
        {"readOnlyInputRegisters", &ProtocolTraits::readOnlyInputRegisters, {3, 16, 34}},
        {"analogueWords", &ProtocolTraits::analogueWords, {29, 30}},
        {"keysWithoutCoils", &ProtocolTraits::keysWithoutCoils, {1}},
        {"alarmRunsInRegisters", &ProtocolTraits::alarmRunsInRegisters, {1}},
        {"keyRegisterSubAddress", &ProtocolTraits::keyRegisterSubAddress, {44}},
        {"smallPanel", &ProtocolTraits::smallPanel, {45}},
        {"colonFlagLabels", &ProtocolTraits::colonFlagLabels, {15}},
        {"commStation", &ProtocolTraits::commStation, {14, 21, 31}},
        {"replyTimeout", &ProtocolTraits::replyTimeout, {2, 3, 34}},
    };
    for (const Case& c : cases) {
        // The loop runs one number past each end of the table, so out-of-range numbers are shown
        // to have no trait at all.
        for (int protocol = -1; protocol <= ProtocolCatalogue::kRows + 1; ++protocol) {
            EXPECT_EQ(TraitsOf(protocol).*c.trait, c.protocols.count(protocol) > 0) << c.name << " " << protocol;
        }
    }
}

TEST(ProtocolTraitsTest, IsOneOf) {
    EXPECT_TRUE(IsOneOf(3, {1, 3, 5}));
    EXPECT_FALSE(IsOneOf(4, {1, 3, 5}));
    // An empty list contains nothing, so the check is false for any value.
    EXPECT_FALSE(IsOneOf(4, {}));
    // static_assert requires IsOneOf to be usable in a constant expression.
    static_assert(IsOneOf(20, {20, 23}));
}

// Any index past the end yields the last name, so 3 and 255 both give C_double. An empty list
// yields an empty string instead of failing.
TEST(ProtocolTraitsTest, AreaNameAtTakesTheLastForAnIndexPastTheEnd) {
    const std::vector<std::string> names = {"D", "SD", "C_double"};
    EXPECT_EQ(AreaNameAt(names, 0), "D");
    EXPECT_EQ(AreaNameAt(names, 2), "C_double");
    EXPECT_EQ(AreaNameAt(names, 3), "C_double");
    EXPECT_EQ(AreaNameAt(names, 255), "C_double");
    EXPECT_EQ(AreaNameAt({}, 0), "");
}

}  // namespace
}  // namespace kelvo
