#include "elements/bar_tide_page_rules.h"

#include <algorithm>
#include <memory>

#include "elements/address_rules.h"
#include "elements/bar.h"
#include "elements/plc_address.h"
#include "elements/tide.h"

namespace kelvo {
namespace {

template <class T>
void FitField(T& field, const NumberBoxRange& range) {
    field = static_cast<T>(range.min >= range.max ? range.max : std::clamp<std::int64_t>(field, range.min, range.max));
}

NumberBoxRange BoxOf(SpinRange r) { return {r.low, r.high}; }

}  // namespace

std::span<const std::string> BarTideSubTypeNames(const ProtocolContext& ctx, const CBarTide& e) {
    return AddressSubTypeNames(ctx, AddressUse::Register, e.area);
}

BarTidePageRanges BarTideRanges(const ProtocolContext& ctx, CBarTide& e) {
    const LayoutRanges layout = BarTideLayoutRanges(e, CanvasSize::ForProtocol(ctx.protocol));
    // The graphs' address follows the register's rules.
    const AddressControlState address = AddressControls(ctx, AddressUse::Register, AddressOf(e));
    BarTidePageRanges r;
    r.width = BoxOf(layout.width);
    r.height = BoxOf(layout.height);
    r.station = address.station;
    r.address = address.address;
    r.subAddress = address.subAddress;
    r.registerCount = address.registerCount;
    if (const auto* tide = dynamic_cast<const CTide*>(&e)) {
        r.samplePoints = BoxOf(tide->SamplePointsRange());
        r.sampleInterval = BoxOf(CTide::kSampleIntervalRange);
    }
    r.scales = ScaleEditRange(ctx, e);
    if (ScaleDataIsWide(ctx, e)) r.scales = LimitRangeForBytes(4, r.scales.isSigned);
    r.stationHex = address.stationHex;
    r.addressHex = address.addressHex;
    r.addressOctal = address.addressOctal;
    return r;
}

BarTidePageControls BarTideControls(const ProtocolContext& ctx, const CBarTide& e) {
    const AddressControlState address = AddressControls(ctx, AddressUse::Register, AddressOf(e));
    BarTidePageControls c;
    c.isBar = dynamic_cast<const CBar*>(&e) != nullptr;
    c.showSubType = address.showSubType;
    c.showSubAddress = address.showSubAddress;
    c.showRegisterCount = address.showRegisterCount;
    // The rule also fixes the count; asked on a copy, the query leaves the element alone.
    const std::unique_ptr<CBase> probe = e.Clone();
    c.registerCountEnabled = ApplyRegisterCountRule(ctx, static_cast<CBarTide&>(*probe));
    c.signedEnabled = e.mode != 0;
    c.scalesEnabled = ScaleEditsEnabled(ctx, e);
    c.scalesReadText = ScaleEditsReadText(ctx, e);
    return c;
}

void FillBarTideData(CBarTide& e, const ProtocolContext& ctx) {
    ApplyNamedVariable(ctx, e);
    ApplyRegisterCountRule(ctx, e);
    if (e.mode == 0) e.signedValue = 0;
    BarTidePageRanges r = BarTideRanges(ctx, e);
    FitField(e.station, r.station);
    FitField(e.address, r.address);
    FitField(e.registerCount, r.registerCount);
    if (!ctx.traits().namedVariables) FitField(e.subAddress, r.subAddress);
    if (auto* tide = dynamic_cast<CTide*>(&e)) {
        FitField(tide->samplePoints, r.samplePoints);
        FitField(tide->sampleInterval, r.sampleInterval);
    }
}

PageUpdate ApplyBarTidePageChange(CBarTide& e, const CBarTide& before, const ProtocolContext& ctx) {
    PageUpdate u;
    if (e.mode != before.mode) ApplyMode(e, e.mode);
    ApplyRegisterCountRule(ctx, e);
    if (e.signedValue != before.signedValue || e.area != before.area || e.registerCount != before.registerCount) {
        RereadScales(ctx, e, before.signedValue != 0);
    }
    if (ctx.traits().namedVariables) {
        u.refillSubTypes = e.area != before.area;
        ApplyModuleChange(ctx, e);
    }
    if (auto* bar = dynamic_cast<CBar*>(&e)) {
        const auto& old = static_cast<const CBar&>(before);
        // The combo wrote the new direction; turning compares it with the layout of the old one.
        bar->lastDirection = old.lastDirection;
        if (bar->direction != old.direction) bar->TurnTo(bar->direction);
    }
    u.reposition = e.width != before.width || e.height != before.height;
    if (auto* tide = dynamic_cast<CTide*>(&e)) {
        const SpinRange points = tide->SamplePointsRange();
        tide->samplePoints = static_cast<std::uint8_t>(std::clamp<int>(tide->samplePoints, points.low, points.high));
    }
    u.redraw = u.reposition || e.inverse != before.inverse;
    return u;
}

}  // namespace kelvo
