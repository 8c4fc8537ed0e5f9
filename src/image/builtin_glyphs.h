#pragma once
#include <cstddef>
#include <cstdint>

#include "elements/glyph_font.h"
#include "image/image_format.h"

namespace kelvo {

// The four lamp glyphs that lead the glyph area of an image with indicator lights: round
// outline, round filled, square outline, square filled (panel column format).
const Glyph16& IndicatorGlyph(std::size_t number);

// The built-in key glyphs 0 to 20 (20 is the pointing hand) in panel column format; a number
// past the table gives a blank glyph.
const Glyph16& KeyGlyph(std::size_t number);

}  // namespace kelvo
