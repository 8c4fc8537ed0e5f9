/*
 * Checks the serial-settings tables the connection dialog draws from. For each protocol number it
 * checks the offered baud, data-bit, stop-bit, parity and option names, the default indices into
 * those lists, and whether the protocol uses a communication station or a reply timeout. The baud
 * lists are also tied to the protocol profile. ApplyProtocolProfile's baudCodeOffset must equal
 * FirstBaudCode, so that list index i and code FirstBaudCode + i name the same rate. Defaults are
 * checked through the names their indices select rather than as raw numbers.
 */
#include "protocols/comm_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocols/protocol_catalogue.h"
#include "protocols/protocol_profile.h"

namespace kelvo {
namespace {

using Names = std::vector<std::string_view>;

// Copies the returned range into a vector so that a whole list can be compared with a braced
// literal in one EXPECT_EQ and indexed with at().
Names Choices(CommParameter parameter, int protocol) {
    const auto list = CommParameterChoices(parameter, protocol);
    return {list.begin(), list.end()};
}

TEST(CommParametersTest, BaudListsDependOnTheProtocolAndTheOtherListsDoNot) {
    const Names full = {"1200", "2400", "4800", "9600", "19200", "38400", "115200"};
    const Names shortList = {"1200", "2400", "4800", "9600", "19200"};
    // Protocol 2 offers only two rates, and protocols 5 and 7 stop at 19200. The other listed
    // protocols offer all seven rates, up to 115200.
    EXPECT_EQ(Choices(CommParameter::Baud, 2), (Names{"9600", "19200"}));
    EXPECT_EQ(Choices(CommParameter::Baud, 5), shortList);
    EXPECT_EQ(Choices(CommParameter::Baud, 7), shortList);
    for (int protocol : {1, 3, 6, 31, 45, 46}) EXPECT_EQ(Choices(CommParameter::Baud, protocol), full) << protocol;

    // Protocols 2 and 45 have different baud lists but identical lists for the other four
    // parameters, which shows that those four do not vary with the protocol.
    for (int protocol : {2, 45}) {
        EXPECT_EQ(Choices(CommParameter::DataBits, protocol), (Names{"7位", "8位"}));
        EXPECT_EQ(Choices(CommParameter::StopBits, protocol), (Names{"1位", "2位"}));
        EXPECT_EQ(Choices(CommParameter::Parity, protocol), (Names{"无校验", "奇校验", "偶校验"}));
        EXPECT_EQ(Choices(CommParameter::Option, protocol), (Names{"232", "485"}));
    }
}

// The header carries baudIndex + the profile's offset: each list must start at that code, so that
// an index names the same rate in the dialog and in the image.
TEST(CommParametersTest, EveryBaudListStartsAtTheProfilesBaudCode) {
    // For each named protocol, the test applies the profile, checks its offset, and then checks
    // that entry i names the rate of code FirstBaudCode + i. Protocol 2 has an offset of 3, so
    // codes 3 and 4 must give 9600 and 19200.
    for (int protocol = 1; protocol <= ProtocolCatalogue::kNamed; ++protocol) {
        ProtocolProfile profile;
        ApplyProtocolProfile(profile, protocol, 1);
        EXPECT_EQ(FirstBaudCode(protocol), profile.baudCodeOffset) << protocol;
        const auto list = CommParameterChoices(CommParameter::Baud, protocol);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The cast matches the one-byte code the image header carries.
            EXPECT_EQ(BaudRateOfCode(static_cast<std::uint8_t>(FirstBaudCode(protocol) + i)), list[i]) << protocol;
        }
    }
    // The separator goes only between entries, so a two-entry list gets no leading or trailing
    // separator.
    EXPECT_EQ(JoinedCommChoices(CommParameter::Baud, 2, ", "), "9600, 19200");
    // The rate table has seven codes, 0 to 6, so 6 is its last rate. Code 7 lies past the table
    // and yields an empty string instead of failing.
    EXPECT_EQ(BaudRateOfCode(6), "115200");
    EXPECT_EQ(BaudRateOfCode(7), "");
}

// A defaults row as the dialog shows it: the names its indices select.
struct DefaultsCase {
    int protocol;
    std::string_view baud, dataBits, stopBits, parity;
    // An empty optional means the defaults carry no value for that field. Station and timeout are
    // filled only for the protocols that use them.
    std::optional<std::string_view> option;
    std::optional<std::uint8_t> station;
    std::optional<std::uint16_t> timeout;
};

TEST(CommParametersTest, DefaultsSelectTheTablesRatesAndFrames) {
    // Numbers 0 and 200 lie outside the catalogue, and they fall back to the same five names as
    // protocols 45 and 46. Only protocols 14 and 21 get a default station, and only 2, 3 and 34
    // get a default timeout.
    const DefaultsCase cases[] = {
        {1, "9600", "8位", "1位", "无校验", "232", {}, {}},   {2, "9600", "8位", "1位", "偶校验", "485", {}, 10000},
        {3, "19200", "8位", "1位", "偶校验", "232", {}, 500}, {5, "9600", "7位", "2位", "偶校验", "232", {}, {}},
        {6, "9600", "8位", "1位", "奇校验", "232", {}, {}},   {14, "19200", "8位", "1位", "无校验", "232", 1, {}},
        {15, "19200", "8位", "1位", "无校验", {}, {}, {}},    {18, "38400", "8位", "1位", "无校验", "232", {}, {}},
        {21, "19200", "8位", "1位", "偶校验", "232", 1, {}},  {28, "19200", "8位", "2位", "无校验", "232", {}, {}},
        {31, "9600", "8位", "1位", "无校验", "232", {}, {}},  {34, "19200", "8位", "1位", "偶校验", "232", {}, 500},
        {44, "9600", "8位", "1位", "奇校验", "232", {}, {}},  {45, "9600", "7位", "1位", "偶校验", "232", {}, {}},
        {46, "9600", "7位", "1位", "偶校验", "232", {}, {}},  {0, "9600", "7位", "1位", "偶校验", "232", {}, {}},
        {200, "9600", "7位", "1位", "偶校验", "232", {}, {}},
    };
    for (const DefaultsCase& c : cases) {
        SCOPED_TRACE("protocol " + std::to_string(c.protocol));
        const CommDefaults d = DefaultCommParameters(c.protocol);
        // at() is used rather than [] so that an index past the list fails the test with an
        // exception instead of reading out of bounds.
        EXPECT_EQ(Choices(CommParameter::Baud, c.protocol).at(d.baudIndex), c.baud);
        EXPECT_EQ(Choices(CommParameter::DataBits, c.protocol).at(d.dataBitsIndex), c.dataBits);
        EXPECT_EQ(Choices(CommParameter::StopBits, c.protocol).at(d.stopBitsIndex), c.stopBits);
        EXPECT_EQ(Choices(CommParameter::Parity, c.protocol).at(d.parityIndex), c.parity);
        // ASSERT is used here because it returns from the test before *d.commOption is
        // dereferenced with a mismatched presence.
        ASSERT_EQ(d.commOption.has_value(), c.option.has_value());
        if (c.option) {
            EXPECT_EQ(Choices(CommParameter::Option, c.protocol).at(*d.commOption), *c.option);
        }
        // Comparing the optionals directly means that an expected empty value requires the default
        // to be empty too.
        EXPECT_EQ(d.commStation, c.station);
        EXPECT_EQ(d.replyTimeout, c.timeout);
    }
}

// Every named protocol's defaults must stay within its list sizes. Data bits and stop bits have
// two choices and parity has three, as the first test shows, and a missing option counts as index
// 0.
TEST(CommParametersTest, EveryDefaultLiesInsideItsProtocolsLists) {
    for (int protocol = 1; protocol <= ProtocolCatalogue::kNamed; ++protocol) {
        const CommDefaults d = DefaultCommParameters(protocol);
        EXPECT_LT(d.baudIndex, CommParameterChoices(CommParameter::Baud, protocol).size()) << protocol;
        EXPECT_LT(d.dataBitsIndex, 2) << protocol;
        EXPECT_LT(d.stopBitsIndex, 2) << protocol;
        EXPECT_LT(d.parityIndex, 3) << protocol;
        EXPECT_LT(d.commOption.value_or(0), 2) << protocol;
    }
}

TEST(CommParametersTest, StationAndTimeoutBelongToTheirProtocols) {
    struct Case {
        int protocol;
        bool station, timeout;
        int stationMin, stationMax;
    };
    // Only protocol 21 narrows the station range, to 1..247. The others keep 0..255 whether or not
    // they use a station, and protocol 45 uses neither a station nor a timeout.
    const Case cases[] = {
        {2, false, true, 0, 255},  {3, false, true, 0, 255},  {14, true, false, 0, 255},  {21, true, false, 1, 247},
        {31, true, false, 0, 255}, {34, false, true, 0, 255}, {45, false, false, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("protocol " + std::to_string(c.protocol));
        EXPECT_EQ(UsesCommStation(c.protocol), c.station);
        EXPECT_EQ(UsesReplyTimeout(c.protocol), c.timeout);
        EXPECT_EQ(CommStationLimits(c.protocol).min, c.stationMin);
        EXPECT_EQ(CommStationLimits(c.protocol).max, c.stationMax);
    }
    // Captions depend only on the parameter kind and take no protocol number.
    EXPECT_EQ(CommParameterCaption(CommParameter::Baud), "波特率");
    EXPECT_EQ(CommParameterCaption(CommParameter::Option), "选项");
}

}  // namespace
}  // namespace kelvo
