#pragma once
#include <cstddef>
#include <span>

#include "elements/draw_context.h"
#include "elements/painter.h"
#include "image/dot_matrix.h"
#include "image/image_decoder.h"
#include "support/bytes.h"

namespace kelvo {

// Draws the screens of a download image from its bytes alone, as the panel shows them: texts
// from the image's glyphs, lamps and keys from theirs, registers with sample digits, pictures
// from their columns, bar and trend graphs as outlines.
//
// Use:
//     const CScreenRender render(imageBytes);        // ImageInconsistency for a malformed image
//     DotMatrix dots = render.Render(0, fonts);      // the first screen's dots
class CScreenRender {
public:
    // Keeps a copy of the image and checks that it holds together (DecodeImage).
    explicit CScreenRender(std::span<const std::uint8_t> image);

    const DecodedImage& decoded() const { return decoded_; }
    std::size_t ScreenCount() const { return decoded_.screens.size(); }
    // The panel in dots: 192 x 64, or 128 x 64 for the narrow variant.
    int WidthDots() const;
    int HeightDots() const;

    // Paints screen `index` over the whole panel: ground first, then each element in directory
    // order, clipped to its own extent and to the panel. `fonts` give the registers' digits (the
    // image holds glyphs only for the characters of texts). Raises ImageInconsistency when an
    // element names bytes the image does not hold, and std::out_of_range for a screen index past
    // the end.
    void Draw(std::size_t index, Painter& painter, const DrawContext& fonts) const;
    DotMatrix Render(std::size_t index, const DrawContext& fonts) const;

private:
    Bytes image_;
    DecodedImage decoded_;
};

}  // namespace kelvo
