/*
 * Gives the picture's property page its ranges. The position boxes follow the canvas of the
 * context's protocol, and width and height each get a one-value range equal to the picture's
 * current size.
 */
#include "elements/do_vuza_pic_page_rules.h"

namespace kelvo {

DoVuzaPicPageRanges DoVuzaPicRanges(const ProtocolContext& ctx, const CDoVuzaPic& e) {
    DoVuzaPicPageRanges r;
    static_cast<PositionRanges&>(r) = PositionRangesOf(e, CanvasSize::ForProtocol(ctx.protocol));
    r.width = {e.Width(), e.Width()};
    r.height = {e.Height(), e.Height()};
    return r;
}

DoVuzaPicPageControls DoVuzaPicControls(const ProtocolContext&, const CDoVuzaPic&) { return {}; }

void FillDoVuzaPicData(CDoVuzaPic&, const ProtocolContext&) {}

PageUpdate ApplyDoVuzaPicPageChange(CDoVuzaPic&, const CDoVuzaPic&, const ProtocolContext&) { return {}; }

}  // namespace kelvo
