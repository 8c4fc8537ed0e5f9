#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace kelvo {

// A 16 x 16 glyph: 32 bytes, in the font file as 16 rows of 2 bytes (leftmost pixel in the most
// significant bit), on the panel as columns (see ToPanelGlyph16).
using Glyph16 = std::array<std::uint8_t, 32>;
// An 8 x 16 glyph: 16 bytes, in the font file as 16 rows of 1 byte, on the panel as columns.
using Glyph8 = std::array<std::uint8_t, 16>;

// Reads the glyph of the two-byte character (first, second) from the 16 x 16 font's bytes, at
// ((first - 0xA1) * 94 + (second - 0xA1)) * 32 with both differences taken modulo 256.
// nullopt when the glyph lies wholly or partly past the end of the font data; the caller reports
// it (the character is not in the font).
std::optional<Glyph16> ReadDoubleByteGlyph(std::span<const std::uint8_t> font, std::uint8_t first, std::uint8_t second);

// Reads the glyph of a one-byte character from the 8 x 16 font's bytes, at byte * 16.
// nullopt when the glyph lies wholly or partly past the end of the font data.
std::optional<Glyph8> ReadSingleByteGlyph(std::span<const std::uint8_t> font, std::uint8_t byte);

// True when (first, second) lies in the 94 x 94 area that the 16 x 16 font covers; other
// two-byte characters read the glyph of some other cell or none at all.
constexpr bool IsInDoubleByteFontArea(std::uint8_t first, std::uint8_t second) {
    return first >= 0xA1 && first <= 0xFE && second >= 0xA1 && second <= 0xFE;
}

// Font rows to the panel's column format: four 8 x 8 blocks (upper left, upper right, lower
// left, lower right), 8 bytes each, one byte per column from the left; bit k is row k of the
// block (bit 0 = top row).
Glyph16 ToPanelGlyph16(const Glyph16& rows);

// The same for an 8 x 16 glyph: the upper 8 rows, then the lower 8 rows, 8 column bytes each.
Glyph8 ToPanelGlyph8(const Glyph8& rows);

// The panel glyph of a two-byte character as the download image carries it. A character outside
// the font's 94 x 94 area, or past the end of a short font, has no glyph there: it is blank
// rather than whatever cell its offset happens to hit.
Glyph16 PanelGlyph16(std::span<const std::uint8_t> font, std::uint8_t first, std::uint8_t second);
// The panel glyph of a one-byte character; blank past the end of a short font.
Glyph8 PanelGlyph8(std::span<const std::uint8_t> font, std::uint8_t byte);

}  // namespace kelvo
