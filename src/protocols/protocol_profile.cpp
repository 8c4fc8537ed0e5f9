// ApplyProtocolProfile: defaults, then the protocol's row of the profile table.
#include "protocols/protocol_profile.h"

#include <algorithm>

#include "protocols/protocol_profile_data.h"

namespace kelvo {
namespace {

// Every list starts empty.
void EmptyLists(ProtocolProfile& p) {
    p.lightBitAreas.clear();
    p.keyBitAreas.clear();
    p.alarmBitAreas.clear();
    p.wordAreas.clear();
    p.numberFormats.clear();
    for (auto& list : p.namedParameters) list.clear();
}

// The defaults every protocol starts from (controlShow entry 3 is left as it is).
void SetDefaults(ProtocolProfile& p) {
    p.maxWords = 2;
    p.bitIndexMax = 0;
    p.alarmListEnabled = 1;
    p.hexAddresses = 0;
    p.octalAddresses = 0;
    p.numberFormats = {std::string(kNumberFormatUnsigned), std::string(kNumberFormatHex),
                       std::string(kNumberFormatSigned)};
    p.controlShow[0] = 5;
    p.controlShow[1] = 0;
    p.controlShow[2] = 5;
    p.controlShow[4] = 0;
    p.controlShow[5] = 0;
    p.controlShow[6] = 5;
    p.panelFlagsEnabled = 1;
    p.panelFlagsRequireRegister = 1;
    p.baudCodeOffset = 0;
    p.protocolSubCode = 1;
}

template <typename T, typename U>
void Override(T& field, const std::optional<U>& value) {
    if (value) field = *value;
}

// The row's limits, lists and overrides of the defaults.
void ApplyRow(ProtocolProfile& p, const ProfileRow& row, std::uint8_t commStation) {
    if (row.stationFromCommStation) {
        p.stationMin = commStation;
        p.stationMax = commStation;
    } else {
        p.stationMin = row.station.min;
        p.stationMax = row.station.max;
    }
    p.bitAddressMax = row.bitAddressMax;
    p.wordAddressMax = row.wordAddressMax;
    p.bitIndexMax = row.bitIndexMax;
    p.keyBitAreas = row.keyBits;
    p.lightBitAreas = row.lightBits.value_or(row.keyBits);
    p.alarmBitAreas = row.alarmBits.value_or(row.keyBits);
    p.wordAreas = row.words;
    Override(p.maxWords, row.maxWords);
    Override(p.hexAddresses, row.hexAddresses);
    Override(p.octalAddresses, row.octalAddresses);
    Override(p.baudCodeOffset, row.baudCodeOffset);
    Override(p.protocolSubCode, row.protocolSubCode);
    Override(p.panelFlagsEnabled, row.panelFlagsEnabled);
    Override(p.panelFlagsRequireRegister, row.panelFlagsRequireRegister);
    for (const ControlShowSetting& setting : row.controlShow) p.controlShow.at(setting.entry) = setting.value;
    if (row.namedParameters) FillNamedParameterLists(p);
}

}  // namespace

ProfileSideEffects ApplyProtocolProfile(ProtocolProfile& profile, int protocol, std::uint8_t commStation) {
    EmptyLists(profile);
    SetDefaults(profile);
    const ProfileRow* row = FindProfileRow(protocol);
    // Without a row the lists stay empty and the station range and address maxima are kept.
    if (row == nullptr) return {};
    ApplyRow(profile, *row, commStation);
    return row->sideEffects;
}

std::string_view AreaNameAt(std::span<const std::string> names, std::size_t index) {
    if (names.empty()) return {};
    return names[std::min(index, names.size() - 1)];
}

}  // namespace kelvo
