#pragma once
#include <span>
#include <string>
#include <string_view>

#include "elements/page_rules.h"
#include "protocols/protocol_context.h"

namespace kelvo {

class CDynamic;

// The rules the dynamic text's property page applies to the element's data. The page shows and
// takes values; everything that changes or bounds them is here.

// Every number box of the page with its range and number base.
struct DynamicPageRanges : PositionRanges, AddressRanges {
    NumberBoxRange stateValue;
    bool stateValueHex = false;  // "HEX/BCD" mode
    bool stateValueSigned = false;
};

// Which controls are shown and enabled for the element's current data.
struct DynamicPageControls : AddressVisibility {
    bool signedEnabled = false;  // only in decimal mode
};

// Protocol 31: the variables of the element's module, which its subType indexes.
std::span<const std::string> DynamicSubTypeNames(const ProtocolContext& ctx, const CDynamic& element);

DynamicPageRanges DynamicRanges(const ProtocolContext& ctx, const CDynamic& element);
DynamicPageControls DynamicControls(const ProtocolContext& ctx, const CDynamic& element);

// What filling the page does to the data: the protocol-31 variable and the bound values brought
// into their boxes' ranges.
void FillDynamicData(CDynamic& element, const ProtocolContext& ctx);

// After the page has written its control values into `element`: applies the page's rules,
// comparing with `before`, the element as it was before those values were taken over.
PageUpdate ApplyDynamicPageChange(CDynamic& element, const CDynamic& before, const ProtocolContext& ctx);

inline constexpr PageRules<CDynamic, DynamicPageRanges, DynamicPageControls> kDynamicPageRules{
    DynamicRanges, DynamicControls, FillDynamicData, ApplyDynamicPageChange};

// Stores an edit of the state table (row 1 is slot 0; column 0 the value, 1 the text): the text
// edit's text is in `currentText`, the value edit's value in `currentValue` and its text in
// `valueText`. An emptied value frees the slot and clears its text. Returns what the page must do.
PageUpdate CommitDynamicCell(CDynamic& element, int row, int column, std::string_view valueText,
                             const ProtocolContext& ctx);

}  // namespace kelvo
