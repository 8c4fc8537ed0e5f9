#pragma once
// Reading glyphs from a GNU Unifont ".hex" file: one line per code point, "XXXX:" followed by
// 32 hex digits (8 x 16) or 64 hex digits (16 x 16), rows from the top, leftmost pixel in the
// most significant bit.
#include <cstdint>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kelvo::datagen {

struct UnifontGlyph {
    int width = 0;                   // 8 or 16
    std::vector<std::uint8_t> rows;  // 16 rows of width / 8 bytes
};

// The glyphs of the `wanted` code points that the file has. Throws std::runtime_error for a
// line that is not in the format.
std::map<char32_t, UnifontGlyph> ReadUnifontGlyphs(std::istream& in, const std::set<char32_t>& wanted);

}  // namespace kelvo::datagen
