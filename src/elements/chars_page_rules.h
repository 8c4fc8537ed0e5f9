#pragma once
#include <cstddef>

#include "elements/chars.h"
#include "elements/page_rules.h"
#include "protocols/protocol_context.h"

namespace kelvo {

// The rules of the text element's property page (page_rules.h gives the shape).

struct CharsPageRanges : PositionRanges {
    std::size_t textBytes = kCharsTextLimit;  // GBK bytes the text box holds
};

// The text's page shows every control always.
struct CharsPageControls {};

CharsPageRanges CharsRanges(const ProtocolContext& ctx, const CChars& element);
CharsPageControls CharsControls(const ProtocolContext& ctx, const CChars& element);

// What filling the page does to the data: the text kept within its byte limit.
void FillCharsData(CChars& element, const ProtocolContext& ctx);

// After the page has written its control values into `element`: the text is kept within its
// byte limit; a new text or size repositions the element.
PageUpdate ApplyCharsPageChange(CChars& element, const CChars& before, const ProtocolContext& ctx);

inline constexpr PageRules<CChars, CharsPageRanges, CharsPageControls> kCharsPageRules{
    CharsRanges, CharsControls, FillCharsData, ApplyCharsPageChange};

}  // namespace kelvo
