#include "elements/chars_page_rules.h"

#include <string>

#include "support/gbk.h"

namespace kelvo {

TextPageRanges TextRanges(const ProtocolContext& ctx, const CChars& e) {
    TextPageRanges r;
    static_cast<PositionRanges&>(r) = PositionRangesOf(e, CanvasSize::ForProtocol(ctx.protocol));
    r.textBytes = kCharsTextLimit;
    return r;
}

TextPageControls TextControls(const ProtocolContext& /*ctx*/, const CChars& /*element*/) { return {}; }

void FillTextData(CChars& e, const ProtocolContext& /*ctx*/) {
    if (e.text.size() > kCharsTextLimit) e.text = std::string(CutGbkText(e.text, kCharsTextLimit));
}

PageUpdate ApplyTextPageChange(CChars& e, const CChars& before, const ProtocolContext& ctx) {
    PageUpdate update;
    FillTextData(e, ctx);
    e.doubleSize = e.doubleSize != 0 ? 1 : 0;
    e.inverse = e.inverse != 0 ? 1 : 0;
    if (e.text != before.text || e.doubleSize != before.doubleSize) update.reposition = update.redraw = true;
    if (e.inverse != before.inverse) update.redraw = true;
    return update;
}

}  // namespace kelvo
