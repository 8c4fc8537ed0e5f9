/*
 * Decides how the address controls of an element look for a protocol: which fields show, their
 * ranges, the radix of station and address, and which area and sub-type names are offered. Most
 * answers begin with the protocol profile's flags, the controlShow entries and the octal and hex
 * flags. Protocol traits then override them for certain areas and uses. AddressControls combines
 * all of this into one AddressControlState for a use and a PlcAddress.
 */
#include "elements/address_rules.h"

#include <algorithm>

namespace kelvo {
namespace {

// Entries of the profile's controlShow that the address controls read.
constexpr std::size_t kShowBitNumber = 0;
constexpr std::size_t kShowWordSubAddress = 1;
constexpr std::size_t kShowRegisterCount = 2;
constexpr std::size_t kShowBitOffset = 5;
// A controlShow entry counts as shown only when it equals this value; any other value hides the
// control.
constexpr std::uint8_t kShown = 5;

bool Shown(const ProtocolProfile& profile, std::size_t entry) { return profile.controlShow[entry] == kShown; }

// Uses that address a single bit and so take the bit address maximum; every other use takes the
// word maximum.
bool IsBitUse(AddressUse use) {
    return use == AddressUse::Light || use == AddressUse::KeyCoil || use == AddressUse::AlarmList;
}

bool IsCoilArea(std::string_view area) { return area == "0x" || area == "1x"; }
bool IsRegisterArea(std::string_view area) { return area == "3x" || area == "4x"; }

// The bit number beside the address of a bit element. Modbus-like protocols address bits of
// registers ("3x", "4x") by it, coils ("0x", "1x") not.
bool BitNumberShown(const ProtocolContext& ctx, AddressUse use, std::string_view area) {
    const ProtocolTraits traits = ctx.traits();
    // Starts from the profile's flag, then traits override it for Light and KeyCoil. For example,
    // Light on "4x" with modbusBitNumbers shows the bit number even if the profile hides it, and
    // on "0x" hides it.
    bool shown = Shown(ctx.profile, kShowBitNumber);
    if (use == AddressUse::Light && traits.modbusBitNumbers) {
        if (IsCoilArea(area)) shown = false;
        if (IsRegisterArea(area)) shown = true;
    }
    if (use == AddressUse::KeyCoil) {
        // The two traits are checked independently, so a protocol with both hides the bit number
        // on coils and shows it on registers.
        if (traits.keyCoilsWithoutBitNumber && IsCoilArea(area)) shown = false;
        if (traits.modbusBitNumbers && IsRegisterArea(area)) shown = true;
    }
    return shown;
}

// Word uses read their own profile entry, KeyRegister depends only on a trait, and bit uses show
// the bit number in this place.
bool SubAddressShown(const ProtocolContext& ctx, AddressUse use, std::string_view area) {
    switch (use) {
        case AddressUse::Register:
        case AddressUse::WordElement: return Shown(ctx.profile, kShowWordSubAddress);
        case AddressUse::KeyRegister: return ctx.traits().keyRegisterSubAddress;
        case AddressUse::Light:
        case AddressUse::KeyCoil:
        case AddressUse::AlarmList: return BitNumberShown(ctx, use, area);
    }
    return false;
}

}  // namespace

// Some protocols number the inputs and outputs ("X", "Y") of their bit areas in octal.
int AddressRadix(const ProtocolContext& ctx, bool bitArea, std::string_view area) {
    // The profile-wide octal flag wins. Next, with octalInputsOutputs, "X" and "Y" of a bit area
    // are octal. Otherwise the hex flag gives 16, else 10. For example, a bit use on "X" with that
    // trait and neither profile flag gives 8.
    if (ctx.profile.octalAddresses != 0) return 8;
    if (ctx.traits().octalInputsOutputs && bitArea && (area == "X" || area == "Y")) return 8;
    return ctx.profile.hexAddresses != 0 ? 16 : 10;
}

int StationRadix(const ProtocolProfile& profile) { return profile.hexAddresses != 0 ? 16 : 10; }

// Chooses which named-variable list a use's sub-types come from.
std::uint8_t AddressListSelector(AddressUse use) {
    switch (use) {
        case AddressUse::Register:
        case AddressUse::WordElement: return AreaList::kWords;
        case AddressUse::KeyRegister: return AreaList::kWordsB;
        case AddressUse::KeyCoil: return AreaList::kWritableBits;
        case AddressUse::Light: return AreaList::kReadableBits3;
        case AddressUse::AlarmList: return AreaList::kReadableBits;
    }
    // Reached only for a value outside the enum.
    return AreaList::kReadableBits;
}

std::span<const std::string> AddressAreaNames(const ProtocolContext& ctx, AddressUse use) {
    switch (use) {
        case AddressUse::Register:
        case AddressUse::WordElement:
        case AddressUse::KeyRegister: return ctx.profile.wordAreas;
        case AddressUse::KeyCoil: return ctx.profile.keyBitAreas;
        case AddressUse::Light: return ctx.profile.lightBitAreas;
        case AddressUse::AlarmList: return ctx.profile.alarmBitAreas;
    }
    return {};
}

std::string_view AddressAreaName(const ProtocolContext& ctx, AddressUse use, std::uint8_t area) {
    return AreaNameAt(AddressAreaNames(ctx, use), area);
}

std::span<const std::string> AddressSubTypeNames(const ProtocolContext& ctx, AddressUse use, std::uint8_t area) {
    // No sub-type names when the protocol has no named variables, and never for the alarm list.
    if (!ctx.traits().namedVariables || use == AddressUse::AlarmList) return {};
    return NamedVariableNames(ctx, area, AddressListSelector(use));
}

std::optional<std::uint8_t> DoubleCounterRegisterCount(std::string_view area) {
    // For double-counter protocols: "D" and "SD" leave the count editable, "C_double" fixes it at
    // 2, and any other area fixes it at 1.
    if (area == "D" || area == "SD") return std::nullopt;
    return area == "C_double" ? 2 : 1;
}

std::optional<std::uint8_t> FixedRegisterCount(int protocol, std::string_view area) {
    const ProtocolTraits traits = TraitsOf(protocol);
    if (traits.doubleCounters) return DoubleCounterRegisterCount(area);
    // Analogue word areas fix the count at 1; any other area leaves it open.
    if (traits.analogueWords && (area == "AIW" || area == "AQW")) return 1;
    return std::nullopt;
}

// The lowest address a user may enter: 1 when the protocol counts from one, otherwise 0.
std::int64_t FirstAddress(int protocol) { return TraitsOf(protocol).addressesFromOne ? 1 : 0; }

AddressControlState AddressControls(const ProtocolContext& ctx, AddressUse use, const PlcAddress& address) {
    const ProtocolProfile& profile = ctx.profile;
    const std::string_view area = AddressAreaName(ctx, use, address.area);
    AddressControlState s;
    s.station = {profile.stationMin, profile.stationMax};
    // The range runs from FirstAddress to the bit maximum or the word maximum, depending on the
    // use; e.g. a Light on a one-based protocol gets 1 to bitAddressMax.
    s.address = {FirstAddress(ctx.protocol), IsBitUse(use) ? profile.bitAddressMax : profile.wordAddressMax};
    s.subAddress = {0, profile.bitIndexMax};
    s.registerCount = {1, profile.maxWords};
    s.stationHex = StationRadix(profile) == 16;
    // The radix is computed once and sets both flags; decimal leaves both false.
    const int radix = AddressRadix(ctx, IsBitUse(use), area);
    s.addressOctal = radix == 8;
    s.addressHex = radix == 16;
    s.showSubType = ctx.traits().namedVariables && use != AddressUse::AlarmList;
    s.showSubAddress = SubAddressShown(ctx, use, area);
    // Only Register uses show a register count. It stays editable unless the area has a fixed
    // count, e.g. "AIW" under analogueWords fixes it at 1 and disables the field.
    if (use == AddressUse::Register) {
        s.showRegisterCount = Shown(profile, kShowRegisterCount);
        s.registerCountEnabled = !FixedRegisterCount(ctx.protocol, area);
    }
    if (use == AddressUse::Light || use == AddressUse::AlarmList) s.showOffset = Shown(profile, kShowBitOffset);
    // Modbus-extended coils have no bits to pick in an alarm run.
    if (use == AddressUse::AlarmList && ctx.traits().modbusExtend) s.offsetEnabled = area != "0x";
    return s;
}

}  // namespace kelvo
