#pragma once
#include "elements/do_vuza_pic.h"
#include "elements/page_rules.h"
#include "protocols/protocol_context.h"

namespace kelvo {

// The rules of the picture's property page (page_rules.h gives the shape): only its position
// changes; its size only shows.

struct DoVuzaPicPageRanges : PositionRanges {
    NumberBoxRange width, height;  // one value each: the boxes only show it
};

struct DoVuzaPicPageControls {};

DoVuzaPicPageRanges DoVuzaPicRanges(const ProtocolContext& ctx, const CDoVuzaPic& element);
DoVuzaPicPageControls DoVuzaPicControls(const ProtocolContext& ctx, const CDoVuzaPic& element);
// Filling changes nothing.
void FillDoVuzaPicData(CDoVuzaPic& element, const ProtocolContext& ctx);
// The page base has placed the element already; the canvas shows it at its new place.
PageUpdate ApplyDoVuzaPicPageChange(CDoVuzaPic& element, const CDoVuzaPic& before, const ProtocolContext& ctx);

inline constexpr PageRules<CDoVuzaPic, DoVuzaPicPageRanges, DoVuzaPicPageControls> kDoVuzaPicPageRules{
    DoVuzaPicRanges, DoVuzaPicControls, FillDoVuzaPicData, ApplyDoVuzaPicPageChange};

}  // namespace kelvo
