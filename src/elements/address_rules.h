#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "elements/page_rules.h"
#include "elements/plc_address.h"
#include "protocols/protocol_context.h"

namespace kelvo {

// The PLC address controls of the property pages (station, area, address, sub-address, sub-type,
// register count, bit offset): which list, range, number base and visibility each one has for the
// protocol and the element's address. The address widget only shows what these rules say.

// Which page the controls serve: it decides the area list, the named-variable set of protocol 31,
// the profile's show entries and the protocol's special cases.
enum class AddressUse : std::uint8_t {
    Register,     // word areas; sub-address by show entry 1, register count by entry 2
    WordElement,  // dynamic text, bar and trend graph: word areas; sub-address by entry 1
    Light,        // readable bit areas; sub-address by entry 0, bit offset by entry 5
    KeyCoil,      // function key setting a coil: writable bit areas; sub-address by entry 0
    KeyRegister,  // function key setting a register: word areas; sub-address under protocol 44 only
    AlarmList,    // alarm bit areas; sub-address by entry 0, bit offset by entry 5
};

// Everything about the controls that is not a value: the address part of a page's ranges and of
// its controls.
struct AddressControlState : AddressRanges, AddressVisibility {
    bool operator==(const AddressControlState&) const = default;
};

// The list selector of AreaCode and the named variables for the use.
std::uint8_t AddressListSelector(AddressUse use);
// The area names the area combo offers.
std::span<const std::string> AddressAreaNames(const ProtocolContext& ctx, AddressUse use);
// The name of the area at `area` (an index past the end names the last one; empty for no list).
std::string_view AddressAreaName(const ProtocolContext& ctx, AddressUse use, std::uint8_t area);
// Protocol 31: the variables of the module at `area` that the sub-type combo offers; empty otherwise.
std::span<const std::string> AddressSubTypeNames(const ProtocolContext& ctx, AddressUse use, std::uint8_t area);

AddressControlState AddressControls(const ProtocolContext& ctx, AddressUse use, const PlcAddress& address);

// The number base the address box writes an address of `area` in: 8 where the protocol numbers
// every address or its inputs and outputs in octal, 16 where it writes them in hex, else 10.
int AddressRadix(const ProtocolContext& ctx, bool bitArea, std::string_view area);
// The base of the station box: 16 where the protocol writes addresses in hex, else 10.
int StationRadix(const ProtocolProfile& profile);

// Under double counters: the area code of the 32-bit counters ("C_double") and the values they hold.
inline constexpr std::uint8_t kDoubleCounterCode = 0xD2;
inline constexpr NumberBoxRange kDoubleCounterValues{200, 255};

// Under double counters: the register count an area fixes ("C_double" 2, every area but "D" and
// "SD" 1); nullopt where the user chooses it.
std::optional<std::uint8_t> DoubleCounterRegisterCount(std::string_view areaName);

// The register count an area fixes (the 32-bit counters and the analogue areas of some
// protocols); nullopt where the user chooses it.
std::optional<std::uint8_t> FixedRegisterCount(int protocol, std::string_view areaName);

// The first address the address box accepts: 1 for the protocols that count from 1.
std::int64_t FirstAddress(int protocol);

}  // namespace kelvo
