/*
 * Ties the dynamic text's property page to the element. Ranges and visibility come from its
 * address, mode and signedness, and filling brings the data into those ranges. A page change
 * becomes mode, limit, named-register and size updates. A reposition is reported only when the
 * double-size flag toggles or a committed cell changes the rectangle.
 */
#include "elements/dynamic_page_rules.h"

#include <algorithm>

#include "elements/address_rules.h"
#include "elements/dynamic.h"
#include "elements/plc_address.h"

namespace kelvo {
namespace {

// Mode 0 is HEX/BCD; every other mode counts as decimal here.
constexpr int kHexMode = 0;

}  // namespace

std::span<const std::string> DynamicSubTypeNames(const ProtocolContext& ctx, const CDynamic& e) {
    return AddressSubTypeNames(ctx, AddressUse::WordElement, e.area);
}

DynamicPageRanges DynamicRanges(const ProtocolContext& ctx, const CDynamic& e) {
    const CDynamic::ValueLimits values = e.StateValueLimits(ctx);
    DynamicPageRanges r;
    static_cast<PositionRanges&>(r) = PositionRangesOf(e, CanvasSize::ForProtocol(ctx.protocol));
    static_cast<AddressRanges&>(r) = AddressControls(ctx, AddressUse::WordElement, AddressOf(e));
    r.stateValue = {values.low, values.high};
    r.stateValueHex = e.mode == kHexMode;
    r.stateValueSigned = e.signedValue != 0;
    return r;
}

DynamicPageControls DynamicControls(const ProtocolContext& ctx, const CDynamic& e) {
    DynamicPageControls c;
    static_cast<AddressVisibility&>(c) = AddressControls(ctx, AddressUse::WordElement, AddressOf(e));
    c.signedEnabled = e.mode != kHexMode;
    return c;
}

void FillDynamicData(CDynamic& e, const ProtocolContext& ctx) {
    // HEX/BCD values have no sign.
    if (e.mode == kHexMode) e.signedValue = 0;
    FitAddressFields(e, DynamicRanges(ctx, e), ctx);
    // After the address is in range: the module address follows it, the value range the variable.
    e.UpdateNamedRegister(ctx);
    // Ranges are taken again here because fitting the address may have changed the area, and with
    // it the value limits.
    FitField(e.currentValue, DynamicRanges(ctx, e).stateValue);
}

PageUpdate ApplyDynamicPageChange(CDynamic& e, const CDynamic& before, const ProtocolContext& ctx) {
    PageUpdate u;
    // A mode change reformats and clamps to 0..65535; in that case the area's limits are not
    // applied, even if the area also changed.
    if (e.mode != before.mode) {
        e.ChangeMode(e.mode);
    } else if (e.signedValue != before.signedValue || e.area != before.area) {
        e.ApplyValueLimits(ctx);
    }
    if (ctx.traits().namedVariables) e.UpdateNamedRegister(ctx);
    if (e.doubleSize != before.doubleSize) {
        e.SetDoubleSize(e.doubleSize != 0, CanvasSize::ForProtocol(ctx.protocol));
        u.reposition = true;
    }
    return u;
}

PageUpdate CommitDynamicCell(CDynamic& e, int row, int column, std::string_view valueText, const ProtocolContext& ctx) {
    const Rect rectBefore = e.rect;
    e.CommitCell(row, column, valueText, CanvasSize::ForProtocol(ctx.protocol));
    PageUpdate u;
    // A value edit that leaves the texts alone keeps the rectangle, so it asks for no reposition.
    u.reposition = !(e.rect == rectBefore);
    return u;
}

}  // namespace kelvo
