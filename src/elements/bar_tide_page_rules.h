#pragma once
#include <span>
#include <string>

#include "elements/bar_tide.h"
#include "elements/page_rules.h"
#include "elements/register_limits.h"
#include "protocols/protocol_context.h"

namespace kelvo {

// The rules the shared page of bar and trend graphs applies to the element's data.

// Every number box of the page with its range and number base.
struct BarTidePageRanges : PositionRanges, AddressRanges {
    NumberBoxRange width, height, samplePoints, sampleInterval;
    LimitRange scales;  // full and zero scale
};

// Which controls are shown and enabled for the element's current data.
struct BarTidePageControls : AddressVisibility {
    bool isBar = false;          // the direction combo; a trend shows the sampling boxes instead
    bool signedEnabled = false;  // only in decimal mode
    bool scalesEnabled = true;
    bool scalesReadText = false;  // 32-bit scales: typed texts go through ParseWideLimit
};

// Protocol 31: the variables of the element's module, which its subType indexes.
std::span<const std::string> BarTideSubTypeNames(const ProtocolContext& ctx, const CBarTide& element);

// The scales' range takes the register count as the count rule fixes it.
BarTidePageRanges BarTideRanges(const ProtocolContext& ctx, const CBarTide& element);
BarTidePageControls BarTideControls(const ProtocolContext& ctx, const CBarTide& element);

// What filling the page does to the data: the protocol-31 variable, the register-count rule and
// the bound values brought into their boxes' ranges.
void FillBarTideData(CBarTide& element, const ProtocolContext& ctx);

// After the page has written its control values into `element`: applies the page's rules,
// comparing with `before`, the element as it was before those values were taken over.
PageUpdate ApplyBarTidePageChange(CBarTide& element, const CBarTide& before, const ProtocolContext& ctx);

inline constexpr PageRules<CBarTide, BarTidePageRanges, BarTidePageControls> kBarTidePageRules{
    BarTideRanges, BarTideControls, FillBarTideData, ApplyBarTidePageChange};

}  // namespace kelvo
