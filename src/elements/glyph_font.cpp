/*
 * Reads glyphs out of raw font bytes and turns them from the font's row layout into the panel's
 * column layout. ReadGlyphAt is the one bounds-checked copy behind both Read functions, which only
 * work out the offset. ToPanelGlyph16 and ToPanelGlyph8 cut a glyph into 8 x 8 blocks and pass
 * each to TransposeBlock. PanelGlyph16 and PanelGlyph8 chain the read and the transpose, and give
 * an all-blank glyph when there is nothing to read.
 */
#include "elements/glyph_font.h"

#include <algorithm>
#include <cstddef>

namespace kelvo {
namespace {

constexpr std::size_t kCellsPerRow = 94;

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> ReadGlyphAt(std::span<const std::uint8_t> font, std::size_t offset) {
    // Testing offset > size first keeps the subtraction from wrapping around as unsigned.
    if (offset > font.size() || font.size() - offset < N) return std::nullopt;
    std::array<std::uint8_t, N> glyph{};
    std::copy_n(font.begin() + static_cast<std::ptrdiff_t>(offset), N, glyph.begin());
    return glyph;
}

// Transposes one 8 x 8 block: rows[rowStart + k * rowStride] is row k, MSB leftmost.
void TransposeBlock(std::span<const std::uint8_t> rows, std::size_t rowStart, std::size_t rowStride,
                    std::span<std::uint8_t> columns) {
    for (std::size_t c = 0; c < 8; ++c) {
        std::uint8_t column = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            // Column c takes bit (0x80 >> c) of each row; row k lands in bit k, so the top row
            // becomes the low bit.
            if (rows[rowStart + k * rowStride] & (0x80u >> c)) column |= static_cast<std::uint8_t>(1u << k);
        }
        columns[c] = column;
    }
}

}  // namespace

std::optional<Glyph16> ReadDoubleByteGlyph(std::span<const std::uint8_t> font, std::uint8_t first,
                                           std::uint8_t second) {
    const auto row = static_cast<std::uint8_t>(first - 0xA1);
    const auto cell = static_cast<std::uint8_t>(second - 0xA1);
    // Example: (0xB0, 0xA1) gives row 15 and cell 0, so the offset is (15 * 94 + 0) * 32 = 45120.
    return ReadGlyphAt<32>(font, (row * kCellsPerRow + cell) * 32);
}

std::optional<Glyph8> ReadSingleByteGlyph(std::span<const std::uint8_t> font, std::uint8_t byte) {
    return ReadGlyphAt<16>(font, std::size_t{byte} * 16);
}

Glyph16 ToPanelGlyph16(const Glyph16& rows) {
    Glyph16 out{};
    for (std::size_t blockRow = 0; blockRow < 2; ++blockRow) {
        for (std::size_t blockColumn = 0; blockColumn < 2; ++blockColumn) {
            // The two bytes of a row sit side by side, so a stride of 2 walks one half column. A
            // start of 0 or 1 is the upper left or right block; 16 or 17 is the lower one.
            const std::size_t start = blockRow * 16 + blockColumn;  // 8 rows of 2 bytes per block row
            // The output blocks come at bytes 0, 8, 16 and 24, in the order upper left, upper
            // right, lower left, lower right.
            TransposeBlock(rows, start, 2, std::span(out).subspan(blockRow * 16 + blockColumn * 8, 8));
        }
    }
    return out;
}

Glyph8 ToPanelGlyph8(const Glyph8& rows) {
    Glyph8 out{};
    TransposeBlock(rows, 0, 1, std::span(out).subspan(0, 8));
    TransposeBlock(rows, 8, 1, std::span(out).subspan(8, 8));
    return out;
}

Glyph16 PanelGlyph16(std::span<const std::uint8_t> font, std::uint8_t first, std::uint8_t second) {
    // Checked before reading: a first byte below 0xA1 would otherwise wrap modulo 256 and hit some
    // unrelated cell.
    if (!IsInDoubleByteFontArea(first, second)) return Glyph16{};
    return ToPanelGlyph16(ReadDoubleByteGlyph(font, first, second).value_or(Glyph16{}));
}

Glyph8 PanelGlyph8(std::span<const std::uint8_t> font, std::uint8_t byte) {
    return ToPanelGlyph8(ReadSingleByteGlyph(font, byte).value_or(Glyph8{}));
}

}  // namespace kelvo
