#pragma once
#include <cstddef>
#include <cstdint>

#include "elements/builtin_glyphs.h"

namespace kelvo::image_format {

// Fixed sizes of the download image's regions and entries.
inline constexpr std::size_t kHeaderSize = 48;
// Every offset in the image is 15 bits wide, so the image never grows past this.
inline constexpr std::size_t kMaxImageSize = 0x7fff;
// Encoded texts keep one-byte glyph indices below 0x80.
inline constexpr std::size_t kMaxSingleByteGlyphs = 0x80;
// A record holds an element's position in one byte each.
inline constexpr std::int32_t kMaxPosition = 0xFF;
inline constexpr std::size_t kGlyph16Size = 32;
inline constexpr std::size_t kGlyph8Size = 16;
inline constexpr std::size_t kIndicatorGlyphCount = kLampGlyphCount;
inline constexpr std::size_t kIndicatorGlyphsSize = kIndicatorGlyphCount * kGlyph16Size;
inline constexpr std::size_t kKeyGlyphCount = kelvo::kKeyGlyphCount;
inline constexpr std::size_t kScreenEntrySize = 9;
inline constexpr std::size_t kDirectoryEntrySize = 3;
// The screen table counts a screen's elements in one byte.
inline constexpr std::size_t kMaxElementsPerScreen = 255;
// A two-byte glyph reference is this plus the slot in the 16 x 16 glyph area.
inline constexpr std::uint16_t kDoubleByteReference = 0x8000;

// Header byte positions.
namespace header {
inline constexpr std::size_t kMarker = 0;  // 0xFF 0xFF
inline constexpr std::size_t kScreenTableOffset = 2;
inline constexpr std::size_t kAlarmOffset = 4;
inline constexpr std::size_t kGlyphAreaOffset = 6;
inline constexpr std::size_t kOneByteGlyphOffset = 8;
inline constexpr std::size_t kCommStation = 11;
inline constexpr std::size_t kProtocol = 12;
inline constexpr std::size_t kDriverVersion = 13;
inline constexpr std::size_t kFormatVersion = 14;
inline constexpr std::size_t kScreenCount = 16;
inline constexpr std::size_t kInitialScreen = 18;
inline constexpr std::size_t kScreenSaverScreen = 20;
inline constexpr std::size_t kScreenSaverMinutes = 22;
inline constexpr std::size_t kPlcStation = 23;
inline constexpr std::size_t kControlAreaCode = 24;
inline constexpr std::size_t kControlAddress = 25;
inline constexpr std::size_t kProtocolSubCode = 27;
inline constexpr std::size_t kPanelFlags = 29;
inline constexpr std::size_t kBaudCode = 30;
inline constexpr std::size_t kDataBits = 31;
inline constexpr std::size_t kStopBits = 32;
inline constexpr std::size_t kParity = 33;
inline constexpr std::size_t kAlarmPresent = 34;
inline constexpr std::size_t kPasswordInUse = 35;
inline constexpr std::size_t kPassword = 36;
inline constexpr std::size_t kCommOption = 39;
inline constexpr std::size_t kReplyTimeout = 40;
}  // namespace header

// Screen table entry byte positions.
namespace screen_entry {
inline constexpr std::size_t kNumber = 0;
inline constexpr std::size_t kElementCount = 2;
inline constexpr std::size_t kUpTarget = 3;
inline constexpr std::size_t kDownTarget = 5;
inline constexpr std::size_t kDirectoryOffset = 7;
}  // namespace screen_entry

}  // namespace kelvo::image_format
