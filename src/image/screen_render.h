#pragma once
#include <cstddef>
#include <span>

#include "elements/draw_context.h"
#include "elements/painter.h"
#include "image/dot_matrix.h"
#include "image/element_values.h"
#include "image/image_decoder.h"
#include "support/bytes.h"

namespace kelvo {

// Draws the screens of a download image from its bytes alone, as the panel shows them: texts
// from the image's glyphs, lamps and keys from theirs, pictures from their columns. Without
// values registers show sample digits, lamps are lit, dynamic texts show their first state and
// graphs are empty outlines; with values (a simulated panel) they show what the values say.
//
// Use:
//     const CScreenRender render(imageBytes);        // ImageInconsistency for a malformed image
//     DotMatrix dots = render.Render(0, fonts);      // the first screen's dots
// The digits that a register record's reserved width and decimals stand for.
int RegisterDigitsOfWidth(int width, int decimals, bool signedValue);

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
    void Draw(std::size_t index, Painter& painter, const DrawContext& fonts,
              const ElementValues* values = nullptr) const;
    DotMatrix Render(std::size_t index, const DrawContext& fonts, const ElementValues* values = nullptr) const;
    // Alarm texts `texts` (indices into the image's alarm list), one per 16-dot row from the top
    // of an otherwise clear panel.
    void DrawAlarmTexts(Painter& painter, std::span<const std::size_t> texts) const;

    std::span<const std::uint8_t> bytes() const { return image_; }

private:
    Bytes image_;
    DecodedImage decoded_;
};

}  // namespace kelvo
