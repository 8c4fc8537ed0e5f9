#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "protocols/protocol_context.h"

namespace kelvo {

class CBase;

// The PLC location of an element, as held in CBase.
struct PlcAddress {
    std::uint8_t station = 1;
    std::uint8_t area = 0;
    std::uint16_t address = 0;
    std::uint8_t subAddress = 0;
    std::uint8_t subType = 0;
    std::uint8_t registerCount = 1;
};

PlcAddress AddressOf(const CBase& element);

// Which of the profile's area lists an area index refers to.
namespace AreaList {
constexpr std::uint8_t kReadableBits = 0;  // also any value other than 1 and 2
constexpr std::uint8_t kWords = 1;
constexpr std::uint8_t kWritableBits = 2;
constexpr std::uint8_t kReadableBits3 = 3;
constexpr std::uint8_t kWordsB = 4;  // protocol 31's second word set
}  // namespace AreaList

// One-byte area code of the image: low nibble = bytes per register (0 = bit area), high nibble =
// the area on the panel side. An index past the list's end takes its last entry; an unknown name
// or an empty list gives 0.
std::uint8_t AreaCode(const ProtocolContext& ctx, std::uint8_t areaIndex, std::uint8_t listSelector);
// The code of an area by its name.
std::uint8_t AreaCodeOfName(int protocol, std::string_view name, std::uint8_t listSelector);
// Bytes per register of the protocol's first word area: what a new register or graph reads.
unsigned FirstWordAreaBytes(int protocol);
// The alarm list's table, by the name in the writable bit-area list.
std::uint8_t WritableBitAreaCode(const ProtocolContext& ctx, std::uint8_t areaIndex);
// 0 for "HEX", 1 for signed, 2 for anything else (unsigned).
std::uint8_t DataFormatCode(const ProtocolContext& ctx, std::uint8_t index);

// Protocol 31: the variable number and type of the variable `variableIndex` of the module at
// `moduleIndex`; 0 for a pair not in the module's table.
std::uint8_t NamedVariableNumber(const ProtocolContext& ctx, std::uint8_t moduleIndex, std::uint8_t variableIndex,
                                 std::uint8_t listSelector);
std::uint8_t NamedVariableType(const ProtocolContext& ctx, std::uint8_t moduleIndex, std::uint8_t variableIndex,
                               std::uint8_t listSelector);
// Protocol 31: (module code << 8) | low 8 bits of the module number; 0 code for an unknown module.
std::uint16_t ModuleAddress(std::string_view moduleName, std::uint16_t moduleNumber);
// Protocol 31: the variable names of the module at `moduleIndex`, in the named-parameter set the
// selector serves (1 word A, 4 word B, 2 bit A, 3 bit B); a variable index counts in this list.
std::span<const std::string> NamedVariableNames(const ProtocolContext& ctx, std::uint8_t moduleIndex,
                                                std::uint8_t listSelector);
// The module name at `moduleIndex` of the list chosen by the selector (empty when none).
std::string_view ModuleName(const ProtocolContext& ctx, std::uint8_t moduleIndex, std::uint8_t listSelector);

// Bytes 3 to 8 of a compiled record.
struct AddressBlock {
    std::uint8_t station = 0;
    std::uint8_t areaCode = 0;
    std::uint16_t address = 0;
    std::uint8_t registerCount = 1;
    std::uint8_t subAddress = 0;
};

// The block an element writes for its own address fields: the area code from its list selector.
// Under protocol 31 an element puts its own variable type and module address into the block's
// areaCode and address before writing it; this function does not.
AddressBlock StandardAddressBlock(const ProtocolContext& ctx, const PlcAddress& address, std::uint8_t listSelector);
// One past the last byte of the address block: a record must be at least this long.
constexpr std::size_t kAddressBlockEnd = 9;

// Writes station, area code, address (high byte first), (area code & 0x0F) x register count and
// sub-address at bytes 3 to 8. The one place where an address enters a compiled record.
// A record shorter than kAddressBlockEnd is a programming error: throws std::logic_error.
void WriteAddressBlock(std::span<std::uint8_t> record, const AddressBlock& block);

}  // namespace kelvo
