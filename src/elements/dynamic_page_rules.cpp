#include "elements/dynamic_page_rules.h"

#include <algorithm>

#include "elements/address_rules.h"
#include "elements/dynamic.h"
#include "elements/plc_address.h"

namespace kelvo {
namespace {

constexpr int kHexMode = 0;

template <class T>
void FitField(T& field, const NumberBoxRange& range) {
    field = static_cast<T>(range.min >= range.max ? range.max : std::clamp<std::int64_t>(field, range.min, range.max));
}

}  // namespace

std::span<const std::string> DynamicSubTypeNames(const ProtocolContext& ctx, const CDynamic& e) {
    return AddressSubTypeNames(ctx, AddressUse::WordElement, e.area);
}

DynamicPageRanges DynamicRanges(const ProtocolContext& ctx, const CDynamic& e) {
    const AddressControlState address = AddressControls(ctx, AddressUse::WordElement, AddressOf(e));
    const CDynamic::ValueLimits values = e.StateValueLimits(ctx);
    DynamicPageRanges r;
    r.station = address.station;
    r.address = address.address;
    r.subAddress = address.subAddress;
    r.stateValue = {values.low, values.high};
    r.stationHex = address.stationHex;
    r.addressHex = address.addressHex;
    r.addressOctal = address.addressOctal;
    r.stateValueHex = e.mode == kHexMode;
    r.stateValueSigned = e.signedValue != 0;
    return r;
}

DynamicPageControls DynamicControls(const ProtocolContext& ctx, const CDynamic& e) {
    const AddressControlState address = AddressControls(ctx, AddressUse::WordElement, AddressOf(e));
    DynamicPageControls c;
    c.showSubType = address.showSubType;
    c.showSubAddress = address.showSubAddress;
    c.signedEnabled = e.mode != kHexMode;
    return c;
}

void FillDynamicData(CDynamic& e, const ProtocolContext& ctx) {
    e.UpdateNamedRegister(ctx);
    // HEX/BCD values have no sign.
    if (e.mode == kHexMode) e.signedValue = 0;
    const DynamicPageRanges r = DynamicRanges(ctx, e);
    FitField(e.station, r.station);
    FitField(e.address, r.address);
    if (!ctx.traits().namedVariables) FitField(e.subAddress, r.subAddress);
    FitField(e.currentValue, r.stateValue);
}

PageUpdate ApplyDynamicPageChange(CDynamic& e, const CDynamic& before, const ProtocolContext& ctx) {
    PageUpdate u;
    bool valuesChanged = false;
    if (e.mode != before.mode) {
        e.ChangeMode(e.mode);
        valuesChanged = true;
    } else if (e.signedValue != before.signedValue || e.area != before.area) {
        e.ApplyValueLimits(ctx);
        valuesChanged = true;
    }
    if (ctx.traits().namedVariables) {
        u.refillSubTypes = e.area != before.area;
        e.UpdateNamedRegister(ctx);
    }
    if (e.doubleSize != before.doubleSize) {
        e.SetDoubleSize(e.doubleSize != 0, CanvasSize::ForProtocol(ctx.protocol));
        u.reposition = true;
    }
    u.redraw = u.reposition || e.inverse != before.inverse || valuesChanged;
    return u;
}

PageUpdate CommitDynamicCell(CDynamic& e, int row, int column, std::string_view valueText, const ProtocolContext& ctx) {
    const Rect rectBefore = e.rect;
    e.CommitCell(row, column, valueText, CanvasSize::ForProtocol(ctx.protocol));
    PageUpdate u;
    u.reposition = !(e.rect == rectBefore);
    u.redraw = true;
    return u;
}

}  // namespace kelvo
