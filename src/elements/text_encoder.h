#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "elements/compile_context.h"

namespace kelvo {

// Bytes of the character that starts at `i`: 2 for a lead byte (0x80 and above) with a partner
// byte after it, otherwise 1. Encoding and drawing walk texts alike with it.
inline std::size_t CharacterBytes(std::string_view text, std::size_t i) {
    return static_cast<std::uint8_t>(text[i]) >= 0x80 && i + 1 < text.size() ? 2 : 1;
}

// Writes `text` (GBK) into out[offset ...] as glyph references, one output byte per text byte:
// a single-byte character becomes its index in tables.singleByteChars, a two-byte character
// 0x8000 + base + its index in tables.doubleByteChars (high byte first). Missing glyphs are
// appended to the tables.
void EncodeText(ImageTables& tables, std::span<std::uint8_t> out, std::string_view text, std::size_t offset, int base);

// Adds `base` to every two-byte reference among the `length` bytes at the start of `encoded`.
void RelocateText(std::span<std::uint8_t> encoded, int base, std::size_t length);

}  // namespace kelvo
