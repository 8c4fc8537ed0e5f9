/*
 * Supplies the text element's page rules: position ranges taken from the protocol's canvas, the
 * text byte limit, no switchable controls, and the tidying done after the page writes its values.
 */
#include "elements/chars_page_rules.h"

#include <string>

#include "support/gbk.h"

namespace kelvo {

CharsPageRanges CharsRanges(const ProtocolContext& ctx, const CChars& e) {
    CharsPageRanges r;
    // Only the PositionRanges part of r is assigned; textBytes is set below.
    static_cast<PositionRanges&>(r) = PositionRangesOf(e, CanvasSize::ForProtocol(ctx.protocol));
    r.textBytes = kCharsTextLimit;
    return r;
}

CharsPageControls CharsControls(const ProtocolContext& /*ctx*/, const CChars& /*element*/) { return {}; }

void FillCharsData(CChars& e, const ProtocolContext& /*ctx*/) {
    if (e.text.size() > kCharsTextLimit) e.text = std::string(CutGbkText(e.text, kCharsTextLimit));
}

PageUpdate ApplyCharsPageChange(CChars& e, const CChars& before, const ProtocolContext& ctx) {
    PageUpdate update;
    FillCharsData(e, ctx);
    // The flags become 0 or 1, so a page that wrote 2 compares equal to a stored 1.
    e.doubleSize = e.doubleSize != 0 ? 1 : 0;
    e.inverse = e.inverse != 0 ? 1 : 0;
    // Only text and size change the rectangle, so an inverse change alone does not reposition the
    // element.
    if (e.text != before.text || e.doubleSize != before.doubleSize) update.reposition = true;
    return update;
}

}  // namespace kelvo
