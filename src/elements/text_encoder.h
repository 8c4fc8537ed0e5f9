#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "elements/compile_context.h"

namespace kelvo {

// Writes `text` (GBK) into out[offset ...] as glyph references, one output byte per text byte:
// a single-byte character becomes its index in tables.singleByteChars, a two-byte character
// 0x8000 + base + its index in tables.doubleByteChars (high byte first). Missing glyphs are
// appended to the tables.
void EncodeText(ImageTables& tables, std::span<std::uint8_t> out, std::string_view text, std::size_t offset, int base);

// Adds `base` to every two-byte reference among the `length` bytes at the start of `encoded`.
void RelocateText(std::span<std::uint8_t> encoded, int base, std::size_t length);

}  // namespace kelvo
