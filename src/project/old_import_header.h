#pragma once
#include <cstddef>
#include <cstdint>

#include "project/old_import_record.h"
#include "support/archive.h"

namespace kelvo {

// Byte offsets of the old header's fields.
namespace old_header {
constexpr std::size_t kSize = 80;  // the first screen follows
constexpr std::size_t kProtocolCode = 13;
constexpr std::size_t kCommStation = 17;
constexpr std::size_t kInitialScreen = 21;
constexpr std::size_t kPassword = 25;
constexpr std::size_t kAlarmTextCount = 29;
constexpr std::size_t kAlarmStation = 33;
constexpr std::size_t kAlarmCoil = 41;
constexpr std::size_t kBaudCode = 45;
constexpr std::size_t kParity = 46;
constexpr std::size_t kDataBitsFlag = 47;
constexpr std::size_t kStopBitsFlag = 48;
constexpr std::size_t kPanelFlags = 49;
constexpr std::size_t kPlcStation = 50;
constexpr std::size_t kControlRegister = 58;
constexpr std::size_t kSaverDelay = 67;
constexpr std::size_t kSaverFlag = 71;
constexpr std::size_t kSaverScreen = 72;
constexpr std::size_t kScreenCount = 76;
}  // namespace old_header

// The protocol number that an old protocol code stands for.
std::uint8_t NewProtocolNumber(std::uint8_t oldCode);

// Old addresses are counted differently by some protocols: S7-200 (2) counted bits, protocol 7
// wrote octal numbers with decimal digits, the 16-bit-word protocols counted coils.
std::uint16_t ConvertControlAddress(int protocol, std::uint32_t oldAddress);
std::uint16_t ConvertCoilAddress(int protocol, std::uint32_t oldAddress);
std::uint8_t ConvertCoilBit(int protocol, std::uint32_t oldAddress);

// The old file kept several options as "off" flags: 1 when the flag is 0, else 0.
std::uint8_t InvertedFlag(std::uint8_t oldFlag);

// The old panel flags kept the clock-module option in the high nibble.
std::uint8_t ConvertPanelFlags(std::uint8_t oldFlags);
// Index into the protocol's baud-rate list for an old baud-rate code.
std::uint8_t ConvertBaudCode(int protocol, std::uint8_t oldCode);

// The PLC station every converted S7-200 address gets.
constexpr std::uint8_t kS7Protocol = 2;
constexpr std::uint8_t kS7Station = 2;

// The station of an element's address (S7-200: always kS7Station).
std::uint8_t ConvertStation(int protocol, std::uint32_t oldStation);
// The old S7-200 area numbers are one above the indices of the new word-area list.
std::uint8_t ConvertWordArea(int protocol, std::uint32_t oldArea);

// Writes the new file's settings (format version 1) and its reserved block from the old header
// (the first kSize bytes of the old file).
void WriteConvertedHeader(ArchiveWriter& ar, const OldRecord& header, std::uint8_t protocol);

}  // namespace kelvo
