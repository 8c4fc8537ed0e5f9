#include "elements/glyph_font.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvo {
namespace {

// A font whose glyph n has every byte equal to n modulo 251 (so neighbours differ).
std::vector<std::uint8_t> NumberedFont(std::size_t glyphs, std::size_t glyphSize) {
    std::vector<std::uint8_t> font(glyphs * glyphSize);
    for (std::size_t i = 0; i < font.size(); ++i) font[i] = static_cast<std::uint8_t>((i / glyphSize) % 251);
    return font;
}

TEST(GlyphFontTest, ReadsDoubleByteGlyphsByGb2312Cell) {
    const auto font = NumberedFont(3 * 94, 32);  // the first three rows of the area
    struct Case {
        std::uint8_t first, second;
        std::optional<std::size_t> glyph;
    };
    const Case cases[] = {
        {0xA1, 0xA1, 0},
        {0xA2, 0xA3, 96},
        {0xA3, 0xFE, 3 * 94 - 1},    // the last glyph of the data
        {0xA4, 0xA1, std::nullopt},  // past the end
        {0xA1, 0x40, 159},           // second byte below the area wraps modulo 256
        {0xA0, 0xA1, std::nullopt},  // first byte below the area wraps far past the end
    };
    for (const auto& c : cases) {
        const auto glyph = ReadDoubleByteGlyph(font, c.first, c.second);
        ASSERT_EQ(glyph.has_value(), c.glyph.has_value()) << int(c.first) << "," << int(c.second);
        if (glyph) {
            EXPECT_EQ((*glyph)[0], *c.glyph % 251);
            EXPECT_EQ((*glyph)[31], *c.glyph % 251);
        }
    }
    EXPECT_FALSE(IsInDoubleByteFontArea(0xA1, 0x40));
    EXPECT_FALSE(IsInDoubleByteFontArea(0x81, 0xA1));
    EXPECT_TRUE(IsInDoubleByteFontArea(0xD6, 0xD0));
}

TEST(GlyphFontTest, ReadsSingleByteGlyphs) {
    const auto font = NumberedFont(0x42, 16);  // up to and including 'A'
    EXPECT_EQ(ReadSingleByteGlyph(font, 'A')->at(15), 0x41);
    EXPECT_EQ(ReadSingleByteGlyph(font, 0)->at(0), 0);
    EXPECT_FALSE(ReadSingleByteGlyph(font, 'B').has_value());
    const std::vector<std::uint8_t> partial(0x41 * 16 + 15);  // 'A' one byte short
    EXPECT_FALSE(ReadSingleByteGlyph(partial, 'A').has_value());
    EXPECT_FALSE(ReadSingleByteGlyph({}, 0).has_value());
}

TEST(GlyphFontTest, SixteenBySixteenToColumns) {
    // One set pixel (row, column) must land in exactly one output bit.
    struct Case {
        int row, column;
        std::size_t byte;
        std::uint8_t bit;
    };
    const Case cases[] = {
        {0, 0, 0, 0x01},    {7, 0, 0, 0x80},   {0, 7, 7, 0x01},   {0, 8, 8, 0x01},
        {3, 9, 9, 0x08},    {7, 15, 15, 0x80}, {8, 0, 16, 0x01},  {8, 15, 31, 0x01},
        {15, 15, 31, 0x80}, {12, 2, 18, 0x10}, {9, 12, 28, 0x02},
    };
    for (const auto& c : cases) {
        Glyph16 rows{};
        rows[static_cast<std::size_t>(c.row * 2 + c.column / 8)] = static_cast<std::uint8_t>(0x80 >> (c.column % 8));
        Glyph16 expected{};
        expected[c.byte] = c.bit;
        EXPECT_EQ(ToPanelGlyph16(rows), expected) << c.row << "," << c.column;
    }

    // A frame: top row, bottom row, left and right columns.
    Glyph16 frame{};
    frame[0] = frame[1] = frame[30] = frame[31] = 0xFF;
    for (int r = 1; r < 15; ++r) {
        frame[static_cast<std::size_t>(r * 2)] |= 0x80;
        frame[static_cast<std::size_t>(r * 2 + 1)] |= 0x01;
    }
    const Glyph16 columns = ToPanelGlyph16(frame);
    EXPECT_EQ(columns[0], 0xFF);
    EXPECT_EQ(columns[15], 0xFF);
    EXPECT_EQ(columns[16], 0xFF);
    EXPECT_EQ(columns[31], 0xFF);
    for (std::size_t c = 1; c < 15; ++c) {
        EXPECT_EQ(columns[c], 0x01) << c;
        EXPECT_EQ(columns[16 + c], 0x80) << c;
    }
}

TEST(GlyphFontTest, EightBySixteenToColumns) {
    struct Case {
        int row, column;
        std::size_t byte;
        std::uint8_t bit;
    };
    const Case cases[] = {{0, 0, 0, 0x01}, {7, 7, 7, 0x80}, {8, 0, 8, 0x01}, {15, 7, 15, 0x80}, {10, 3, 11, 0x04}};
    for (const auto& c : cases) {
        Glyph8 rows{};
        rows[static_cast<std::size_t>(c.row)] = static_cast<std::uint8_t>(0x80 >> c.column);
        Glyph8 expected{};
        expected[c.byte] = c.bit;
        EXPECT_EQ(ToPanelGlyph8(rows), expected) << c.row << "," << c.column;
    }
}

}  // namespace
}  // namespace kelvo
