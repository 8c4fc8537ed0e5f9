#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "image/image_format.h"

namespace kelvo {

// The 48-byte header of the download image, field by field.
struct ImageHeader {
    std::uint16_t screenTableOffset = 0;
    std::uint16_t alarmOffset = 0;
    std::uint16_t glyphAreaOffset = image_format::kHeaderSize;
    std::uint16_t oneByteGlyphOffset = 0;
    std::uint8_t commStation = 0;
    std::uint8_t protocol = 0;
    std::uint8_t driverVersion = 0;
    std::uint8_t formatVersion = 0;
    std::uint16_t screenCount = 0;
    std::uint16_t initialScreen = 0;
    std::uint16_t screenSaverScreen = 0;
    std::uint8_t screenSaverMinutes = 0;
    std::uint8_t plcStation = 0;
    std::uint8_t controlAreaCode = 0;
    std::uint16_t controlRegisterAddress = 0;
    std::uint8_t protocolSubCode = 0;
    std::uint8_t panelFlags = 0;
    std::uint8_t baudCode = 0;
    std::uint8_t dataBits = 0;
    std::uint8_t stopBits = 0;
    std::uint8_t parity = 0;
    std::uint8_t alarmPresent = 0;
    std::uint8_t passwordInUse = 0;
    std::uint16_t passwordBcd = 0;
    std::uint8_t commOption = 0;
    std::uint16_t replyTimeout = 0;

    bool operator==(const ImageHeader&) const = default;
};

using HeaderBytes = std::array<std::uint8_t, image_format::kHeaderSize>;

// The header's bytes: 0xFF 0xFF, then the fields big-endian at their positions, zeros elsewhere.
HeaderBytes EncodeImageHeader(const ImageHeader& header);
// The fields of a header; the caller checks that `bytes` holds at least 48 bytes.
ImageHeader DecodeImageHeader(std::span<const std::uint8_t, image_format::kHeaderSize> bytes);

// The password's four decimal digits (with leading zeros) packed one per nibble, thousands first.
// Passwords above 9999 keep their four lowest digits, so every nibble stays a decimal digit.
std::uint16_t PackPasswordBcd(std::uint16_t password);

// Minutes of the screen-saver delay choice (0 to 10); any other choice gives 0.
std::uint8_t ScreenSaverMinutes(std::uint8_t delayIndex);

}  // namespace kelvo
