/*
 * Fixed lists back the dialog's five serial-parameter combos, and only the baud list varies with
 * the protocol, as a window into the seven-rate table that BaudListOf picks. A combo position and
 * the image header's value differ by a per-parameter base from HeaderBase. HeaderCommValue adds
 * that base, and CommIndexOfHeaderValue subtracts it and range-checks the result.
 * DefaultCommParameters turns a table row of rate code and bit counts into combo positions by
 * subtracting the same bases.
 */
#include "protocols/comm_parameters.h"

#include <array>

#include "protocols/protocol_traits.h"

namespace kelvo {
namespace {

// Every rate a header baud code can name, by code; a protocol's list is a run of them.
constexpr std::array<std::string_view, 7> kRates = {"1200", "2400", "4800", "9600", "19200", "38400", "115200"};
constexpr std::array<std::string_view, 2> kDataBits = {"7位", "8位"};
constexpr std::array<std::string_view, 2> kStopBits = {"1位", "2位"};
constexpr std::array<std::string_view, 3> kParities = {"无校验", "奇校验", "偶校验"};
constexpr std::array<std::string_view, 2> kOptions = {"232", "485"};

// A window into kRates: firstCode is the header code of the list's first entry and count is its
// length. firstCode + count must stay within the seven rates for the subspan to be valid.
struct BaudList {
    std::uint8_t firstCode;
    std::uint8_t count;
};

BaudList BaudListOf(int protocol) {
    switch (protocol) {
        // Protocol 2's list starts at code 3, so its position 0 means code 3, "9600".
        case 2: return {3, 2};
        case 5:
        case 7: return {0, 5};
        default: return {0, static_cast<std::uint8_t>(kRates.size())};
    }
}

// Stored as parityIndex unchanged, so N, O and E must follow kParities' order; the Option values
// likewise follow kOptions.
enum Parity : std::uint8_t { N = 0, O = 1, E = 2 };
// The option column: "232", "485", or the previous value.
enum Option : std::uint8_t { k232 = 0, k485 = 1, kUnchanged = 2 };

// One row of the defaults table; the rate as a baud code, bits and stop bits as counts.
struct DefaultsRow {
    std::uint8_t rateCode;
    std::uint8_t dataBits;
    std::uint8_t stopBits;
    Parity parity;
    // Rows that name no option get k232; only protocol 2 sets k485 and only protocol 15 sets
    // kUnchanged.
    Option option = k232;
};

constexpr std::uint8_t k9600 = 3;
constexpr std::uint8_t k19200 = 4;
constexpr std::uint8_t k38400 = 5;

// Rows of hand-aligned tables keep their layout.
// clang-format off
// Row i is protocol i + 1.
constexpr std::array<DefaultsRow, 44> kDefaults = {{
    {k9600, 8, 1, N}, {k9600, 8, 1, E, k485}, {k19200, 8, 1, E}, {k9600, 7, 1, E},              //  1 -  4
    {k9600, 7, 2, E}, {k9600, 8, 1, O}, {k9600, 8, 1, O}, {k9600, 8, 1, E},                     //  5 -  8
    {k9600, 8, 1, N}, {k9600, 7, 1, E}, {k9600, 8, 1, N}, {k9600, 8, 1, E},                     //  9 - 12
    {k9600, 7, 1, E}, {k19200, 8, 1, N}, {k19200, 8, 1, N, kUnchanged}, {k19200, 7, 1, E},      // 13 - 16
    {k9600, 8, 1, N}, {k38400, 8, 1, N}, {k19200, 8, 1, E}, {k19200, 8, 1, E},                  // 17 - 20
    {k19200, 8, 1, E}, {k9600, 8, 1, N}, {k19200, 7, 1, E}, {k9600, 8, 1, E},                   // 21 - 24
    {k19200, 8, 1, E}, {k19200, 7, 1, E}, {k9600, 7, 2, E}, {k19200, 8, 2, N},                  // 25 - 28
    {k19200, 8, 1, N}, {k19200, 8, 1, N}, {k9600, 8, 1, N}, {k9600, 8, 1, N},                   // 29 - 32
    {k19200, 8, 1, O}, {k19200, 8, 1, E}, {k19200, 8, 2, N}, {k9600, 7, 1, E},                  // 33 - 36
    {k9600, 8, 1, E}, {k9600, 7, 1, E}, {k9600, 7, 1, E}, {k9600, 8, 1, N},                     // 37 - 40
    {k9600, 8, 1, E}, {k19200, 8, 1, O}, {k9600, 8, 1, N}, {k9600, 8, 1, O},                    // 41 - 44
}};
// clang-format on
constexpr DefaultsRow kOtherDefaults = {k9600, 7, 1, E};

}  // namespace

std::string_view CommParameterCaption(CommParameter parameter) {
    switch (parameter) {
        case CommParameter::Baud: return "波特率";
        case CommParameter::DataBits: return "数据位";
        case CommParameter::StopBits: return "停止位";
        case CommParameter::Parity: return "校验位";
        case CommParameter::Option: return "选项";
    }
    return {};
}

std::span<const std::string_view> CommParameterChoices(CommParameter parameter, int protocol) {
    switch (parameter) {
        case CommParameter::Baud: {
            const BaudList list = BaudListOf(protocol);
            return std::span<const std::string_view>(kRates).subspan(list.firstCode, list.count);
        }
        case CommParameter::DataBits: return kDataBits;
        case CommParameter::StopBits: return kStopBits;
        case CommParameter::Parity: return kParities;
        case CommParameter::Option: return kOptions;
    }
    return {};
}

std::string JoinedCommChoices(CommParameter parameter, int protocol, std::string_view separator) {
    std::string joined;
    for (std::string_view choice : CommParameterChoices(parameter, protocol)) {
        // The separator goes only between entries; an empty list gives an empty string.
        if (!joined.empty()) joined += separator;
        joined += choice;
    }
    return joined;
}

std::uint8_t FirstBaudCode(int protocol) { return BaudListOf(protocol).firstCode; }

std::string_view BaudRateOfCode(std::uint8_t code) { return code < kRates.size() ? kRates[code] : std::string_view{}; }

namespace {

std::uint8_t HeaderBase(CommParameter parameter, int protocol) {
    switch (parameter) {
        case CommParameter::Baud: return FirstBaudCode(protocol);
        // Position 0 stands for 7 data bits and 1 for 8; stop bits likewise start at 1. Parity and
        // option have base 0, so the header carries the position itself.
        case CommParameter::DataBits: return 7;
        case CommParameter::StopBits: return 1;
        case CommParameter::Parity:
        case CommParameter::Option: break;
    }
    return 0;
}

}  // namespace

std::uint8_t HeaderCommValue(CommParameter parameter, int protocol, std::uint8_t index) {
    // No range check: the cast takes the sum modulo 256.
    return static_cast<std::uint8_t>(index + HeaderBase(parameter, protocol));
}

std::optional<std::uint8_t> CommIndexOfHeaderValue(CommParameter parameter, int protocol, std::uint8_t value) {
    const std::uint8_t base = HeaderBase(parameter, protocol);
    // Both bounds come from the same base and list. For protocol 2's baud list (base 3, two
    // entries), value 4 gives position 1 ("19200"). Value 2 is below the base and value 5 gives 5
    // − 3 = 2, which is not below 2, so both give nullopt.
    if (value < base || value - base >= static_cast<int>(CommParameterChoices(parameter, protocol).size())) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value - base);
}

CommDefaults DefaultCommParameters(int protocol) {
    const bool hasRow = protocol >= 1 && protocol <= static_cast<int>(kDefaults.size());
    // Protocols 0, 45, 46 and any number past 44 use kOtherDefaults.
    const DefaultsRow& row = hasRow ? kDefaults[static_cast<std::size_t>(protocol - 1)] : kOtherDefaults;
    CommDefaults d;
    // Protocol 2's row {k9600, 8, 1, E, k485} traces to baud 3 − 3 = 0, data bits 8 − 7 = 1, stop
    // bits 0, parity 2 and option 1, and the lines below add a 10000 time-out.
    d.baudIndex = static_cast<std::uint8_t>(row.rateCode - FirstBaudCode(protocol));
    d.dataBitsIndex = static_cast<std::uint8_t>(row.dataBits - 7);
    d.stopBitsIndex = static_cast<std::uint8_t>(row.stopBits - 1);
    d.parityIndex = row.parity;
    // kUnchanged, used only by protocol 15, leaves commOption empty so the dialog keeps the option
    // it had.
    if (row.option != kUnchanged) d.commOption = row.option;
    if (protocol == 14 || protocol == 21) d.commStation = 1;
    if (protocol == 2) d.replyTimeout = 10000;
    if (protocol == 3 || protocol == 34) d.replyTimeout = 500;
    return d;
}

bool UsesCommStation(int protocol) { return TraitsOf(protocol).commStation; }

bool UsesReplyTimeout(int protocol) { return TraitsOf(protocol).replyTimeout; }

CommStationRange CommStationLimits(int protocol) {
    return protocol == 21 ? CommStationRange{1, 247} : CommStationRange{};
}

}  // namespace kelvo
