/*
 * Tests the communication rules of a protocol: ApplyCommDefaults overwrites only the fields that
 * protocol's defaults set, and FindCommIndicesOutsideLists names each list index that lies past
 * the protocol's list. Previous fills every field, so a field a protocol leaves alone shows its
 * old value in the expected row; the sub-code stays 7 in every case.
 */
#include "project/comm_settings_rules.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Settings as a project holds them after another protocol was chosen before.
CommSettings Previous() {
    CommSettings c;
    c.baudIndex = 6;
    c.dataBitsIndex = 0;
    c.stopBitsIndex = 1;
    c.parityIndex = 1;
    c.commStation = 9;
    c.commOption = 1;
    c.replyTimeout = 1234;
    c.protocolSubCode = 7;
    return c;
}

TEST(CommSettingsRulesTest, DefaultsReplaceWhatTheTableGivesAndKeepTheRest) {
    struct Case {
        int protocol;
        CommSettings expected;
    };
    // Fields: baud, data bits, stop bits, parity, station, option, time-out, sub-code.
    const Case cases[] = {
        {2, {0, 1, 0, 2, 9, 1, 10000, 7}},  // 9600 in a two-entry list, "485", time-out
        {3, {4, 1, 0, 2, 9, 0, 500, 7}},    // 19200, time-out 500
        {14, {4, 1, 0, 0, 1, 0, 1234, 7}},  // station 1
        {15, {4, 1, 0, 0, 9, 1, 1234, 7}},  // the option stays
        {31, {3, 1, 0, 0, 9, 0, 1234, 7}},  // a station of its own, but no default for it
        {46, {3, 0, 0, 2, 9, 0, 1234, 7}},  // 9600 7E1 "232"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("protocol " + std::to_string(c.protocol));
        // A fresh copy for each case keeps one protocol's defaults from reaching the next.
        CommSettings comm = Previous();
        // For protocol 14 the baud, data bits, stop bits, parity, station and option are
        // overwritten, the station becoming 1, while the time-out 1234 and sub-code 7 stay.
        ApplyCommDefaults(comm, c.protocol);
        EXPECT_EQ(comm.baudIndex, c.expected.baudIndex);
        EXPECT_EQ(comm.dataBitsIndex, c.expected.dataBitsIndex);
        EXPECT_EQ(comm.stopBitsIndex, c.expected.stopBitsIndex);
        EXPECT_EQ(comm.parityIndex, c.expected.parityIndex);
        EXPECT_EQ(comm.commStation, c.expected.commStation);
        EXPECT_EQ(comm.commOption, c.expected.commOption);
        EXPECT_EQ(comm.replyTimeout, c.expected.replyTimeout);
        EXPECT_EQ(comm.protocolSubCode, c.expected.protocolSubCode);
    }
}

TEST(CommSettingsRulesTest, FindsEveryIndexPastItsList) {
    using Found = std::vector<CommParameter>;
    struct Case {
        int protocol;
        CommParameter parameter;
        std::uint8_t index;
        Found found;
    };
    const Case cases[] = {
        {2, CommParameter::Baud, 1, {}},
        {2, CommParameter::Baud, 2, {CommParameter::Baud}},
        {5, CommParameter::Baud, 5, {CommParameter::Baud}},
        {3, CommParameter::Baud, 6, {}},
        {3, CommParameter::DataBits, 2, {CommParameter::DataBits}},
        {3, CommParameter::StopBits, 2, {CommParameter::StopBits}},
        {3, CommParameter::Parity, 2, {}},
        {3, CommParameter::Parity, 3, {CommParameter::Parity}},
        {3, CommParameter::Option, 2, {CommParameter::Option}},
    };
    for (const Case& c : cases) {
        CommSettings comm;
        // Defaults come first, so every other index lies inside its list and only the parameter
        // changed below can be reported.
        ApplyCommDefaults(comm, c.protocol);
        // CommIndex gives the parameter's field as an assignable reference; the indices sit on
        // either side of a list's end, e.g. protocol 2 accepts baud 1 and reports baud 2.
        CommIndex(comm, c.parameter) = c.index;
        EXPECT_EQ(FindCommIndicesOutsideLists(comm, c.protocol), c.found)
            << "protocol " << c.protocol << " index " << int(c.index);
    }
    CommSettings comm;
    comm.baudIndex = 9;
    comm.commOption = 4;
    // Two out-of-range fields are both reported, Baud before Option.
    EXPECT_EQ(FindCommIndicesOutsideLists(comm, 46), (Found{CommParameter::Baud, CommParameter::Option}));
}

}  // namespace
}  // namespace kelvo
