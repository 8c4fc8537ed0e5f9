/*
 * Converts the old file's header into the new settings block and supplies the per-protocol
 * translations of stations, areas, addresses, coil bits, baud codes and flags that the element
 * converters share. Callers first get the protocol number from NewProtocolNumber and then pass it
 * to each helper. In those helpers, S7-200 (protocol 2) is checked before the word-coil and octal
 * cases. WriteConvertedHeader writes its fields in the fixed order the format-version-1 reader
 * takes them, so the sequence of writes must not change.
 */
#include "project/old_import_header.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "protocols/protocol_traits.h"

namespace kelvo {
namespace {

constexpr std::uint8_t kLeadByte = 0x08;
constexpr std::string_view kMagic = "Pelto";
// The oldest layout the reader knows: it has no communication option and no reply timeout.
constexpr std::uint8_t kFormatVersion = 1;
constexpr std::uint8_t kFormatMarker = 1;
constexpr int kHeaderReserved = 98;
// An old code below 14 with no case of its own (5, 9 or 13, for example) becomes this protocol.
constexpr std::uint8_t kFallbackProtocol = 4;
// Old codes from here on are already protocol numbers.
constexpr std::uint8_t kFirstUnmappedCode = 14;

// Protocols that number their coils within 16-bit words.
constexpr std::array<int, 8> kWordCoilProtocols = {5, 6, 11, 12, 14, 18, 22, 44};

// A linear search over the eight listed protocols.
bool CountsCoilsInWords(int protocol) {
    return std::find(kWordCoilProtocols.begin(), kWordCoilProtocols.end(), protocol) != kWordCoilProtocols.end();
}

// The five lowest decimal digits of `value` taken as octal digits.
std::uint16_t OctalReading(std::uint32_t value) {
    // Each decimal digit is weighted by a power of 8: 1777 gives 7 + 7*8 + 7*64 + 1*512 = 1023.
    // Digits past the fifth are dropped, so 123456 is read as 23456.
    std::uint32_t result = 0;
    std::uint32_t weight = 1;
    for (int digit = 0; digit < 5; ++digit) {
        result += (value % 10) * weight;
        value /= 10;
        weight *= 8;
    }
    return static_cast<std::uint16_t>(result);
}

}  // namespace

std::uint8_t InvertedFlag(std::uint8_t oldFlag) { return oldFlag == 0 ? 1 : 0; }

std::uint8_t NewProtocolNumber(std::uint8_t oldCode) {
    switch (oldCode) {
        case 1: return 7;
        case 2: return 2;
        case 3: return 5;
        case 4: return 8;
        case 6: return 6;
        case 7: return 13;
        case 8: return 10;
        case 10: return 11;
        case 11: return 14;
        case 12: return 11;
        // Codes 14 and above pass through unchanged.
        default: return oldCode >= kFirstUnmappedCode ? oldCode : kFallbackProtocol;
    }
}

std::uint16_t ConvertControlAddress(int protocol, std::uint32_t oldAddress) {
    // S7-200 counted bits, so 100 becomes word 12.
    if (protocol == kS7Protocol) return static_cast<std::uint16_t>(oldAddress / 8);
    if (TraitsOf(protocol).octalAddresses) return OctalReading(oldAddress);
    return static_cast<std::uint16_t>(oldAddress);
}

// The order of checks decides overlaps: a protocol in the word-coil list takes that path even if
// its traits say octal. Old coil 100 becomes address 12 on S7-200 and address 6 on a word-coil
// protocol.
std::uint16_t ConvertCoilAddress(int protocol, std::uint32_t oldAddress) {
    if (protocol == kS7Protocol) return static_cast<std::uint16_t>(oldAddress / 8);
    if (CountsCoilsInWords(protocol)) return static_cast<std::uint16_t>(oldAddress / 16);
    if (TraitsOf(protocol).octalAddresses) return OctalReading(oldAddress);
    return static_cast<std::uint16_t>(oldAddress);
}

// Matches ConvertCoilAddress: old coil 100 is bit 4 on S7-200 (100 % 8) and bit 4 on a word-coil
// protocol (100 % 16). Every other protocol gets bit 0.
std::uint8_t ConvertCoilBit(int protocol, std::uint32_t oldAddress) {
    if (protocol == kS7Protocol) return static_cast<std::uint8_t>(oldAddress % 8);
    if (CountsCoilsInWords(protocol)) return static_cast<std::uint8_t>(oldAddress % 16);
    return 0;
}

std::uint8_t ConvertStation(int protocol, std::uint32_t oldStation) {
    return protocol == kS7Protocol ? kS7Station : static_cast<std::uint8_t>(oldStation);
}

std::uint8_t ConvertWordArea(int protocol, std::uint32_t oldArea) {
    return static_cast<std::uint8_t>(protocol == kS7Protocol ? oldArea - 1 : oldArea);
}

std::uint8_t ConvertPanelFlags(std::uint8_t oldFlags) {
    // Only a high nibble of 2 is moved: 0x23 becomes 3 + 4 = 7. Any other value is kept as it is.
    if ((oldFlags >> 4) == 2) return static_cast<std::uint8_t>((oldFlags & 0x0F) + 4);
    return oldFlags;
}

std::uint8_t ConvertBaudCode(int protocol, std::uint8_t oldCode) {
    // On S7-200, only old codes 5 and 6 have their own indices (0 and 1); every other code becomes
    // index 5.
    if (protocol == kS7Protocol) {
        if (oldCode == 5) return 0;
        if (oldCode == 6) return 1;
        return 5;
    }
    switch (oldCode) {
        case 2: return 0;
        case 3: return 1;
        case 4: return 2;
        case 5: return 3;
        case 6: return 4;
        case 8: return 5;
        // Codes without a case, such as 7, are kept as they are.
        default: return oldCode;
    }
}

void WriteConvertedHeader(ArchiveWriter& ar, const OldRecord& h, std::uint8_t protocol) {
    using namespace old_header;
    const bool s7 = protocol == kS7Protocol;
    ar.U8(kLeadByte);
    // Only the five magic characters are written, with no terminator.
    ar.Raw(std::span(reinterpret_cast<const std::uint8_t*>(kMagic.data()), kMagic.size()));
    ar.U8(kFormatVersion);
    ar.U8(kFormatMarker);
    ar.U16(0);  // current screen: the first
    ar.U8(protocol);
    ar.U16(h.U16(kPassword));
    ar.U16(h.U16(kInitialScreen));
    ar.U8(ConvertStation(protocol, h.U8(kPlcStation)));
    // Only the low 16 bits of the old control register are read before the protocol's conversion.
    ar.U16(ConvertControlAddress(protocol, h.U16(kControlRegister)));
    ar.U8(s7 ? 1 : 0);  // control register area
    ar.U16(h.U16(kSaverScreen));
    ar.U8(h.U8(kSaverDelay));
    ar.U8(ConvertPanelFlags(h.U8(kPanelFlags)));
    ar.U8(ConvertBaudCode(protocol, h.U8(kBaudCode)));
    ar.U8(InvertedFlag(h.U8(kDataBitsFlag)));
    // Always below 0x80: the version-1 reader takes it as the stop-bits index.
    ar.U8(InvertedFlag(h.U8(kStopBitsFlag)));
    ar.U8(h.U8(kParity));
    ar.U8(h.U8(kCommStation));
    ar.U8(s7 ? 2 : 1);  // protocol sub-code
    ar.U8(InvertedFlag(h.U8(kSaverFlag)));
    // The reserved block ends the settings; the screens are written after it.
    ar.Zeros(kHeaderReserved);
}

}  // namespace kelvo
