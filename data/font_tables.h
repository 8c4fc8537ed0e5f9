#pragma once
// The two panel fonts made from Unifont glyphs.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "unifont_hex.h"

namespace kelvo::datagen {

// The Unicode character of every cell of the 94 x 94 GB2312 area that has one (row-major, cell
// 0 = 0xA1A1), converted through the system's character set tables.
std::vector<std::optional<char32_t>> Gb2312Characters();

// 94 x 94 cells of 32 bytes: 16 rows of 2 bytes. Narrow glyphs are centred; cells without a
// character or without a glyph stay blank.
std::vector<std::uint8_t> MakeDoubleByteFont(const std::vector<std::optional<char32_t>>& cells,
                                             const std::map<char32_t, UnifontGlyph>& glyphs);

// 256 glyphs of 16 rows of 1 byte: byte c shows U+00c (Latin-1); control codes stay blank.
std::vector<std::uint8_t> MakeSingleByteFont(const std::map<char32_t, UnifontGlyph>& glyphs);
// The code points MakeSingleByteFont draws.
std::set<char32_t> SingleByteCharacters();

}  // namespace kelvo::datagen
