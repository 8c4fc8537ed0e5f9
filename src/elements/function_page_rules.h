#pragma once
#include <span>
#include <string>

#include "elements/page_rules.h"
#include "protocols/protocol_context.h"

namespace kelvo {

class CFunction;

// The rules the function key's property page and its sub-pages apply to the element's data.

// Every number box of the page and its sub-pages with its range and number base.
struct FunctionPageRanges : PositionRanges, AddressRanges {
    NumberBoxRange jumpScreen, setValue;
    bool setValueHex = false;  // format "HEX"
    bool setValueSigned = false;
};

// Which controls are shown and enabled for the element's current data.
// The address part holds for the address sub-page (set coil and set register).
struct FunctionPageControls : AddressVisibility {
    bool setCoilEnabled = true;   // the "设定线圈" action; not under protocol 1
    bool timeDateEnabled = true;  // the "时间/日期" jump; not under protocol 1
    bool jumpScreenEnabled = false;
    // An invisible key shows neither hand nor inverse nor double size.
    bool handEnabled = true;
    bool inverseEnabled = true;
    bool doubleSizeEnabled = true;
    bool showJumpPage = false;
    bool showAddressPage = false;  // set coil and set register
    bool showCoilOperations = false;
    bool showSetValue = false;  // "参数:", its box and the format combo
};

// The area names `area` indexes: the writable bit areas for set coil, the word areas otherwise.
std::span<const std::string> FunctionAreaNames(const ProtocolContext& ctx, const CFunction& element);
// Protocol 31: the variables of the element's module for its action.
std::span<const std::string> FunctionSubTypeNames(const ProtocolContext& ctx, const CFunction& element);

FunctionPageRanges FunctionRanges(const ProtocolContext& ctx, const CFunction& element);
FunctionPageControls FunctionControls(const ProtocolContext& ctx, const CFunction& element);

// What filling the page does to the data: protocol 1's restrictions, the number format's flags,
// the protocol-31 variable and the bound values brought into their boxes' ranges.
void FillFunctionData(CFunction& element, const ProtocolContext& ctx);

// After the page has written its control values into `element`: applies the page's rules,
// comparing with `before`, the element as it was before those values were taken over.
PageUpdate ApplyFunctionPageChange(CFunction& element, const CFunction& before, const ProtocolContext& ctx);

inline constexpr PageRules<CFunction, FunctionPageRanges, FunctionPageControls> kFunctionPageRules{
    FunctionRanges, FunctionControls, FillFunctionData, ApplyFunctionPageChange};

}  // namespace kelvo
