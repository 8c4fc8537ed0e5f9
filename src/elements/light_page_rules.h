#pragma once
#include "elements/address_rules.h"
#include "elements/light.h"
#include "elements/page_rules.h"
#include "protocols/protocol_context.h"

namespace kelvo {

// The rules of the indicator light's property page (page_rules.h gives the shape).

struct LightPageRanges : PositionRanges, AddressRanges {
    NumberBoxRange offset;  // "偏移": the bits of one register of the area
};

// The address controls (station, area, address, bit number, variable, offset).
struct LightPageControls : AddressVisibility {};

LightPageRanges LightRanges(const ProtocolContext& ctx, const CLight& element);
LightPageControls LightControls(const ProtocolContext& ctx, const CLight& element);

// What filling the page does to the data: protocol 31's variable and module address, and the
// offset brought into its range.
void FillLightData(CLight& element, const ProtocolContext& ctx);

// After the page has written its control values into `element`: a new size repositions, a new
// area refits the offset (and, under protocol 31, picks up the
// module's variables).
PageUpdate ApplyLightPageChange(CLight& element, const CLight& before, const ProtocolContext& ctx);

inline constexpr PageRules<CLight, LightPageRanges, LightPageControls> kLightPageRules{
    LightRanges, LightControls, FillLightData, ApplyLightPageChange};

}  // namespace kelvo
