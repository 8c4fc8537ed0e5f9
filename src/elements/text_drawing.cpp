/*
 * Renders a GBK string into one row of panel dots. It fills the ground rectangle, then walks the
 * text with CharacterBytes and stamps an 8- or 16-dot-wide glyph for each character through a
 * clipping painter. Glyphs come from the single- and double-byte fonts in the DrawContext; when a
 * font is absent, an empty box takes the glyph's place.
 */
#include "elements/text_drawing.h"

#include <cstdint>

#include "elements/glyph_font.h"
#include "elements/text_encoder.h"

namespace kelvo {
namespace {

constexpr int kGlyphHeight = 16;

// A character whose font file is missing: an empty box in its cell.
void DrawMissingGlyph(Painter& painter, const Rect& cell, Color dot) {
    // Inset by one dot on each side, so neighbouring boxes do not touch.
    DrawBox(painter, {cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1}, dot, PenStyle::Solid);
}

}  // namespace

void DrawPanelText(Painter& painter, const DrawContext& ctx, Point topLeft, std::string_view text, bool doubleSize,
                   bool inverse, int widthDots) {
    const int scale = doubleSize ? 2 : 1;
    const Color dot = inverse ? kDotOff : kDotOn;
    const Color ground = inverse ? kDotOn : kDotOff;
    // widthDots bounds both the ground and the clip rectangle.
    const int right = topLeft.x + widthDots;
    const int bottom = topLeft.y + kGlyphHeight * scale;
    painter.FillRect({topLeft.x, topLeft.y, right, bottom}, ground);
    // The clip cuts off a character that starts inside the width but ends past it.
    ClipPainter clip(painter, {topLeft.x, topLeft.y, right, bottom});

    int left = topLeft.x;
    // The walk stops once left reaches right, so characters past the visible width are never read.
    for (std::size_t i = 0; i < text.size() && left < right;) {
        const std::size_t bytes = CharacterBytes(text, i);
        const auto first = static_cast<std::uint8_t>(text[i]);
        const Point at{left, topLeft.y};
        if (bytes == 2) {
            const auto second = static_cast<std::uint8_t>(text[i + 1]);
            if (ctx.doubleByteFont) {
                const Glyph16 glyph = PanelGlyph16(*ctx.doubleByteFont, first, second);
                clip.Glyph(at, {glyph, 16}, scale, dot, ground);
            } else {
                DrawMissingGlyph(clip, {at.x, at.y, at.x + 16 * scale, bottom}, dot);
            }
            // The advance is the same whether a glyph or a box was drawn, which keeps later
            // characters in their cells.
            left += 16 * scale;
        } else {
            if (ctx.singleByteFont) {
                const Glyph8 glyph = PanelGlyph8(*ctx.singleByteFont, first);
                clip.Glyph(at, {glyph, 8}, scale, dot, ground);
            } else {
                DrawMissingGlyph(clip, {at.x, at.y, at.x + 8 * scale, bottom}, dot);
            }
            left += 8 * scale;
        }
        i += bytes;
    }
}

}  // namespace kelvo
