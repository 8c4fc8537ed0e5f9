#pragma once
#include "elements/page_rules.h"
#include "elements/picture.h"
#include "protocols/protocol_context.h"

namespace kelvo {

// The rules of the picture's property page (page_rules.h gives the shape): only its position
// changes; its size only shows.

struct PicturePageRanges : PositionRanges {
    NumberBoxRange width, height;  // one value each: the boxes only show it
};

struct PicturePageControls {};

PicturePageRanges PictureRanges(const ProtocolContext& ctx, const CDoVuzaPic& element);
PicturePageControls PictureControls(const ProtocolContext& ctx, const CDoVuzaPic& element);
// Filling changes nothing.
void FillPictureData(CDoVuzaPic& element, const ProtocolContext& ctx);
// The page base has placed the element already; the canvas shows it at its new place.
PageUpdate ApplyPicturePageChange(CDoVuzaPic& element, const CDoVuzaPic& before, const ProtocolContext& ctx);

inline constexpr PageRules<CDoVuzaPic, PicturePageRanges, PicturePageControls> kPicturePageRules{
    PictureRanges, PictureControls, FillPictureData, ApplyPicturePageChange};

}  // namespace kelvo
