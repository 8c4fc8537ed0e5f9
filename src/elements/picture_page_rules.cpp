/*
 * Supplies the picture page's rules: position ranges from the canvas of the context's protocol,
 * width and height boxes pinned to the picture's own size, no controls, and nothing done on fill.
 */
#include "elements/picture_page_rules.h"

namespace kelvo {

PicturePageRanges PictureRanges(const ProtocolContext& ctx, const CDoVuzaPic& e) {
    PicturePageRanges r;
    static_cast<PositionRanges&>(r) = PositionRangesOf(e, CanvasSize::ForProtocol(ctx.protocol));
    // min equals max, so FitToBox always yields the picture's own width.
    r.width = {e.Width(), e.Width()};
    r.height = {e.Height(), e.Height()};
    return r;
}

PicturePageControls PictureControls(const ProtocolContext&, const CDoVuzaPic&) { return {}; }

void FillPictureData(CDoVuzaPic&, const ProtocolContext&) {}

PageUpdate ApplyPicturePageChange(CDoVuzaPic&, const CDoVuzaPic&, const ProtocolContext&) { return {.redraw = true}; }

}  // namespace kelvo
