#pragma once
#include <string_view>

#include "elements/draw_context.h"
#include "elements/painter.h"

namespace kelvo {

// Draws a GBK text dot by dot from the panel's glyphs, one character row from `topLeft`: a
// one-byte character is 8 x 16 dots, a two-byte one 16 x 16; double size doubles every dot,
// inverse swaps dots and ground. The ground is filled over `widthDots`; what lies past it is
// left out.
void DrawPanelText(Painter& painter, const DrawContext& ctx, Point topLeft, std::string_view gbkText, bool doubleSize,
                   bool inverse, int widthDots);

}  // namespace kelvo
