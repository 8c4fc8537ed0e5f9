#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "elements/page_rules.h"
#include "elements/register_limits.h"
#include "protocols/protocol_context.h"

namespace kelvo {

class CRegister;

// The rules the register property page applies to the element's data. The page only shows
// and takes values; everything that changes or bounds them is here. Every kind's rules take this
// shape (page_rules.h).

// Every number box of the page with its range and number base.
struct RegisterPageRanges : PositionRanges, AddressRanges {
    NumberBoxRange decimals, digits;
    LimitRange limits;  // the four limit boxes
};

// Which controls are shown and enabled for the element's current data (named variables: the
// variable combo replaces the register count).
struct RegisterPageControls : AddressVisibility {
    bool signedEnabled = false;  // only in decimal mode
    bool entryEnabled = false;
    bool passwordEnabled = false;     // only while entry is on
    bool inputLimitsEnabled = false;  // the input limits and the data-mode combo
    bool engLimitsEnabled = false;
    bool wideLimits = false;  // 32-bit values: typed limits go through ParseRegisterLimit
};

// What the page must do after ApplyRegisterPageChange.
using RegisterPageUpdate = PageUpdate;

// Name of the element's register area (an index past the list's end names the last area).
std::string_view RegisterAreaName(const ProtocolContext& ctx, const CRegister& element);
// Protocol 31: the variables of the element's module, which its subType indexes.
std::span<const std::string> RegisterSubTypeNames(const ProtocolContext& ctx, const CRegister& element);

// Range of the limit boxes: from the bytes of the value ((area code x register count) & 0x0F) and
// the sign; [200, 255] for the 32-bit counters ("C_double") of protocols 20 and 23.
LimitRange RegisterLimitRange(const ProtocolContext& ctx, const CRegister& element);
// Limits of 32 bits, which a number box cannot check itself: typed values go through
// ParseRegisterLimit.
bool RegisterHasWideLimits(const ProtocolContext& ctx, const CRegister& element);
// A number typed into a limit box of 32-bit values; nullopt (the box puts its previous value
// back) when it is malformed, outside 32 bits or outside RegisterLimitRange.
std::optional<std::int32_t> ParseRegisterLimit(const ProtocolContext& ctx, const CRegister& element,
                                               std::string_view text);
// The four limits brought into the element's current range; `wasSigned` says how the stored
// values were shown before (a signed -5 becomes 0 when the display turns unsigned).
void FitRegisterLimits(CRegister& element, const ProtocolContext& ctx, bool wasSigned);

// Protocol 31: variable type, variable number (subAddress) and module address of the chosen
// module variable; nothing under other protocols.
void ApplyNamedVariable(CRegister& element, const ProtocolContext& ctx);

RegisterPageRanges RegisterRanges(const ProtocolContext& ctx, const CRegister& element);
RegisterPageControls RegisterControls(const ProtocolContext& ctx, const CRegister& element);

// What filling the page does to the data: the protocol-31 variable, the count of a 32-bit counter,
// and every bound value brought into its box's range.
void FillRegisterData(CRegister& element, const ProtocolContext& ctx);

// After the page has written its control values into `element`: applies the page's rules,
// comparing with `before`, the element as it was before those values were taken over.
RegisterPageUpdate ApplyRegisterPageChange(CRegister& element, const CRegister& before, const ProtocolContext& ctx);

inline constexpr PageRules<CRegister, RegisterPageRanges, RegisterPageControls> kRegisterPageRules{
    RegisterRanges, RegisterControls, FillRegisterData, ApplyRegisterPageChange};

}  // namespace kelvo
