#pragma once
// Internal to the image decoder: what the kinds' compiled records say about themselves.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "elements/element_kind.h"

namespace kelvo {

// Kind codes 1 to 8.
bool IsElementKind(std::uint8_t code);

// The record's length read from its own bytes; nullopt when `record` (everything from the
// record's first byte to the image's end) is too short to tell.
std::optional<std::size_t> CompiledRecordSize(ElementKind kind, std::span<const std::uint8_t> record);

// Where the encoded text of a text record starts, and its length.
inline constexpr std::size_t kTextRecordTextAt = 4;
inline constexpr std::size_t kTextRecordLengthAt = 3;
// Dynamic text: state count, first state; each state is value and entry offset.
inline constexpr std::size_t kDynamicStateCountAt = 10;
inline constexpr std::size_t kDynamicFirstStateAt = 12;
inline constexpr std::size_t kDynamicStateSize = 4;
inline constexpr std::size_t kDynamicEntryPrefix = 2;
// Light: the two lamp glyph numbers.
inline constexpr std::size_t kLightGlyphsAt = 10;
// Function key: twice the glyph count, then the glyph slots.
inline constexpr std::size_t kKeyGlyphCountAt = 15;
inline constexpr std::size_t kKeyGlyphsAt = 16;
// Picture: width, height, data offset.
inline constexpr std::size_t kPictureWidthAt = 3;
inline constexpr std::size_t kPictureHeightAt = 4;
inline constexpr std::size_t kPictureDataAt = 5;
// Alarm list: header and text records.
inline constexpr std::size_t kAlarmHeaderFixed = 10;
inline constexpr std::size_t kAlarmHeaderEntry = 3;
inline constexpr std::size_t kAlarmTextPrefix = 18;

// Bytes of picture data for a width and height in dots: eight rows per byte, column by column.
inline std::size_t PictureDataSize(std::size_t width, std::size_t height) { return (height + 7) / 8 * width; }

}  // namespace kelvo
