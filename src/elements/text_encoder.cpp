/*
 * Turns GBK text into the panel's glyph references, and shifts those references later when their
 * tables get a new base. EncodeText stores each distinct character once in the image tables, so
 * repeated characters share one index. RelocateText finds two-byte references by their high bit
 * and adds the base to them.
 */
#include "elements/text_encoder.h"

#include <algorithm>

namespace kelvo {
namespace {

template <class T>
std::size_t IndexOrAppend(std::vector<T>& table, T value) {
    // A linear search, so encoding each character costs time in proportion to the table's size.
    auto it = std::find(table.begin(), table.end(), value);
    if (it != table.end()) return static_cast<std::size_t>(it - table.begin());
    table.push_back(value);
    return table.size() - 1;
}

}  // namespace

void EncodeText(ImageTables& tables, std::span<std::uint8_t> out, std::string_view text, std::size_t offset, int base) {
    // Output stops at the end of `out`, and the rest of the text is dropped.
    for (std::size_t i = 0; i < text.size() && offset + i < out.size();) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        // A lead byte without a partner is taken as a single-byte character rather than read past the text.
        if (CharacterBytes(text, i) == 2 && offset + i + 1 < out.size()) {
            const auto code = static_cast<std::uint16_t>((b << 8) | static_cast<std::uint8_t>(text[i + 1]));
            // Example: with base 0, the double-byte character at index 2 becomes 0x8002, written
            // as the bytes 0x80 and 0x02.
            const auto ref = static_cast<std::uint16_t>(0x8000 + base + IndexOrAppend(tables.doubleByteChars, code));
            out[offset + i] = static_cast<std::uint8_t>(ref >> 8);
            out[offset + i + 1] = static_cast<std::uint8_t>(ref);
            i += 2;
        } else {
            // One output byte per text byte, so offsets in `out` match offsets in the text.
            out[offset + i] = static_cast<std::uint8_t>(IndexOrAppend(tables.singleByteChars, b));
            i += 1;
        }
    }
}

void RelocateText(std::span<std::uint8_t> encoded, int base, std::size_t length) {
    length = std::min(length, encoded.size());
    for (std::size_t i = 0; i < length;) {
        // A byte with the high bit set starts a two-byte reference; such a byte in the last
        // position is left as it is.
        if ((encoded[i] & 0x80) && i + 1 < length) {
            const auto ref = static_cast<std::uint16_t>(((encoded[i] << 8) | encoded[i + 1]) + base);
            encoded[i] = static_cast<std::uint8_t>(ref >> 8);
            encoded[i + 1] = static_cast<std::uint8_t>(ref);
            i += 2;
        } else {
            ++i;
        }
    }
}

}  // namespace kelvo
