/*
 * Builds what the shared property page of bar and trend graphs shows, and writes the page's edits
 * back into the element. BarTideRanges and BarTideControls only read the element. FillBarTideData
 * brings the data into range before the page shows it. ApplyBarTidePageChange runs after the page
 * has written its values, comparing with a copy taken before. Parts that belong only to bars or
 * only to trends are chosen by dynamic_cast.
 */
#include "elements/bar_tide_page_rules.h"

#include <algorithm>

#include "elements/address_rules.h"
#include "elements/bar.h"
#include "elements/plc_address.h"
#include "elements/tide.h"

namespace kelvo {
namespace {

NumberBoxRange BoxOf(SpinRange r) { return {r.low, r.high}; }

}  // namespace

std::span<const std::string> BarTideSubTypeNames(const ProtocolContext& ctx, const CBarTide& e) {
    return AddressSubTypeNames(ctx, AddressUse::Register, e.area);
}

BarTidePageRanges BarTideRanges(const ProtocolContext& ctx, const CBarTide& e) {
    const CanvasSize canvas = CanvasSize::ForProtocol(ctx.protocol);
    const LayoutRanges layout = BarTideLayoutRanges(e, canvas);
    BarTidePageRanges r;
    // Assigning through a base reference fills only that part of r and leaves the others as they
    // are.
    static_cast<PositionRanges&>(r) = PositionRangesOf(e, canvas);
    // The graphs' address follows the register's rules.
    static_cast<AddressRanges&>(r) = AddressControls(ctx, AddressUse::Register, AddressOf(e));
    r.width = BoxOf(layout.width);
    r.height = BoxOf(layout.height);
    // Only trend graphs get sampling ranges; for a bar these stay at their defaults.
    if (const auto* tide = dynamic_cast<const CTide*>(&e)) {
        r.samplePoints = BoxOf(tide->SamplePointsRange());
        r.sampleInterval = BoxOf(CTide::kSampleIntervalRange);
    }
    r.scales = ScaleBoxRange(ctx, e);
    return r;
}

BarTidePageControls BarTideControls(const ProtocolContext& ctx, const CBarTide& e) {
    BarTidePageControls c;
    static_cast<AddressVisibility&>(c) = AddressControls(ctx, AddressUse::Register, AddressOf(e));
    c.isBar = dynamic_cast<const CBar*>(&e) != nullptr;
    c.registerCountEnabled = !FixedGraphRegisterCount(ctx, e);
    c.signedEnabled = e.mode != 0;
    c.scalesEnabled = ScaleEditsEnabled(ctx, e);
    c.scalesReadText = ScaleEditsReadText(ctx, e);
    return c;
}

void FillBarTideData(CBarTide& e, const ProtocolContext& ctx) {
    ApplyNamedVariable(ctx, e);
    ApplyRegisterCountRule(ctx, e);
    // Outside decimal mode the value is never signed, the same rule ApplyMode keeps.
    if (e.mode == 0) e.signedValue = 0;
    // The ranges are computed after the named variable and the count rule, so the fields are
    // fitted to the corrected data.
    const BarTidePageRanges r = BarTideRanges(ctx, e);
    FitAddressFields(e, r, ctx);
    FitField(e.registerCount, r.registerCount);
    if (auto* tide = dynamic_cast<CTide*>(&e)) {
        FitField(tide->samplePoints, r.samplePoints);
        FitField(tide->sampleInterval, r.sampleInterval);
    }
}

PageUpdate ApplyBarTidePageChange(CBarTide& e, const CBarTide& before, const ProtocolContext& ctx) {
    PageUpdate u;
    // Order matters: the mode may clear signedValue and the count rule may change registerCount.
    // Only after that is the comparison with `before` made that decides whether to reread the
    // scales.
    if (e.mode != before.mode) ApplyMode(e, e.mode);
    ApplyRegisterCountRule(ctx, e);
    if (e.signedValue != before.signedValue || e.area != before.area || e.registerCount != before.registerCount) {
        RereadScales(ctx, e, before.signedValue != 0);
    }
    if (ctx.traits().namedVariables) ApplyModuleChange(ctx, e);
    if (auto* bar = dynamic_cast<CBar*>(&e)) {
        const auto& old = static_cast<const CBar&>(before);
        // The combo wrote the new direction; turning compares it with the layout of the old one.
        bar->lastDirection = old.lastDirection;
        if (bar->direction != old.direction) bar->TurnTo(bar->direction);
    }
    // Set when a turn swapped width and height or the page changed them, so the caller repositions
    // the element.
    u.reposition = e.width != before.width || e.height != before.height;
    if (auto* tide = dynamic_cast<CTide*>(&e)) {
        const SpinRange points = tide->SamplePointsRange();
        // samplePoints is clamped into the trend's current range and not fitted like the other
        // boxes.
        tide->samplePoints = static_cast<std::uint8_t>(std::clamp<int>(tide->samplePoints, points.low, points.high));
    }
    return u;
}

}  // namespace kelvo
