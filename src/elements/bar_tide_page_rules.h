#pragma once
#include <span>
#include <string>

#include "elements/bar_tide.h"
#include "elements/page_rules.h"
#include "elements/register_limits.h"
#include "protocols/protocol_context.h"

namespace kelvo {

// The rules the shared page of bar and trend graphs applies to the element's data.

// Every number box of the page but X and Y, with its range and number base.
struct BarTidePageRanges {
    NumberBoxRange width, height, station, address, subAddress, registerCount, samplePoints, sampleInterval;
    LimitRange scales;  // full and zero scale
    bool stationHex = false;
    bool addressHex = false;
    bool addressOctal = false;
};

// Which controls are shown and enabled for the element's current data.
struct BarTidePageControls {
    bool isBar = false;  // the direction combo; a trend shows the sampling boxes instead
    bool showSubType = false;
    bool showSubAddress = false;
    bool showRegisterCount = false;
    bool registerCountEnabled = true;
    bool signedEnabled = false;  // only in decimal mode
    bool scalesEnabled = true;
    bool scalesReadText = false;  // 32-bit scales: typed texts go through ParseWideLimit
};

// Protocol 31: the variables of the element's module, which its subType indexes.
std::span<const std::string> BarTideSubTypeNames(const ProtocolContext& ctx, const CBarTide& element);

// Not const: a "C_double" area of protocols 20 and 23 fixes the register count first.
BarTidePageRanges BarTideRanges(const ProtocolContext& ctx, CBarTide& element);
BarTidePageControls BarTideControls(const ProtocolContext& ctx, const CBarTide& element);

// What filling the page does to the data: the protocol-31 variable, the register-count rule and
// the bound values brought into their boxes' ranges.
void FillBarTideData(CBarTide& element, const ProtocolContext& ctx);

// After the page has written its control values into `element`: applies the page's rules,
// comparing with `before`, the element as it was before those values were taken over.
PageUpdate ApplyBarTidePageChange(CBarTide& element, const CBarTide& before, const ProtocolContext& ctx);

}  // namespace kelvo
