// PLC address fields of an element and the address block of its compiled record.
// Area codes: area_code.cpp; protocol 31's named variables: named_variables.cpp.
#include "elements/plc_address.h"

#include <stdexcept>

#include "elements/base.h"

namespace kelvo {

// Copies the six address fields as they stand, with no range check.
PlcAddress AddressOf(const CBase& element) {
    return PlcAddress{
        .station = element.station,
        .area = element.area,
        .address = element.address,
        .subAddress = element.subAddress,
        .subType = element.subType,
        .registerCount = element.registerCount,
    };
}

// Only the area index is translated, through AreaCode with the given list. Every other field
// passes through unchanged.
AddressBlock StandardAddressBlock(const ProtocolContext& ctx, const PlcAddress& address, std::uint8_t listSelector) {
    return AddressBlock{
        .station = address.station,
        .areaCode = AreaCode(ctx, address.area, listSelector),
        .address = address.address,
        .registerCount = address.registerCount,
        .subAddress = address.subAddress,
    };
}

void WriteAddressBlock(std::span<std::uint8_t> record, const AddressBlock& block) {
    // This check guarantees that bytes 3 to 8 exist before any of them is written.
    if (record.size() < kAddressBlockEnd) {
        throw std::logic_error("WriteAddressBlock: a compiled record needs at least 9 bytes");
    }
    record[3] = block.station;
    record[4] = block.areaCode;
    // The address goes high byte first, so 0x1234 writes 0x12 and then 0x34.
    record[5] = static_cast<std::uint8_t>(block.address >> 8);
    record[6] = static_cast<std::uint8_t>(block.address & 0xFF);
    // Bytes per register times register count, kept to 8 bits. For example, area code 0x32 with 3
    // registers gives 6, while a bit area (low nibble 0) gives 0.
    record[7] = static_cast<std::uint8_t>((block.areaCode & 0x0F) * block.registerCount);
    record[8] = block.subAddress;
}

}  // namespace kelvo
