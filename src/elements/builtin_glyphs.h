#pragma once
#include <cstddef>
#include <cstdint>

#include "elements/glyph_font.h"

namespace kelvo {

// The panel's built-in glyphs: four lamps and 21 key symbols (the 20 keys, then the pointing hand).
inline constexpr std::size_t kLampGlyphCount = 4;
inline constexpr std::size_t kKeyGlyphCount = 21;

// The four lamp glyphs that lead the glyph area of an image with indicator lights: round
// outline, round filled, square outline, square filled (panel column format).
const Glyph16& IndicatorGlyph(std::size_t number);

// The built-in key glyphs 0 to 20 (20 is the pointing hand) in panel column format; a number
// past the table gives a blank glyph.
const Glyph16& KeyGlyph(std::size_t number);

}  // namespace kelvo
