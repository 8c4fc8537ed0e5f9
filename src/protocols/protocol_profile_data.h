#pragma once
// The data behind ApplyProtocolProfile: the row table and protocol 31's lists.
// Internal to protocols/; readers use ProtocolProfile.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocols/protocol_profile.h"

namespace kelvo {

using AreaNames = std::vector<std::string>;

// One "Other" setting of controlShow: entry `entry` := `value`.
struct ControlShowSetting {
    std::uint8_t entry = 0;
    std::uint8_t value = 0;
};

struct StationRange {
    std::uint8_t min = 0;
    std::uint8_t max = 0;
};

// One row of the profile table: the protocols it serves, its limits and lists, and the defaults it
// overrides (an empty optional keeps the default).
struct ProfileRow {
    std::vector<int> protocols;
    StationRange station;
    bool stationFromCommStation = false;  // protocol 21: both bounds are the communication station
    std::uint16_t bitAddressMax = 0;
    std::uint16_t wordAddressMax = 0;
    std::uint8_t bitIndexMax = 0;
    AreaNames keyBits;
    std::optional<AreaNames> lightBits;  // empty optional: a copy of keyBits
    std::optional<AreaNames> alarmBits;  // empty optional: a copy of keyBits
    AreaNames words;
    std::optional<std::uint8_t> maxWords;
    std::optional<int> hexAddresses;
    std::optional<int> octalAddresses;
    std::optional<std::uint8_t> baudCodeOffset;
    std::optional<std::uint8_t> protocolSubCode;
    std::optional<int> panelFlagsEnabled;
    std::optional<int> panelFlagsRequireRegister;
    std::vector<ControlShowSetting> controlShow;
    ProfileSideEffects sideEffects;
    bool namedParameters = false;  // protocol 31
};

// Every row of the table; a protocol is in at most one row.
std::span<const ProfileRow> ProfileRows();
// The row of `protocol`, or nullptr (0 and 47 to 255).
const ProfileRow* FindProfileRow(int protocol);

// Fills the 26 named-parameter lists of protocol 31 (emptying them first).
void FillNamedParameterLists(ProtocolProfile& profile);

}  // namespace kelvo
