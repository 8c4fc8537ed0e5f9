#include "elements/bar_tide_page_rules.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "elements/bar.h"
#include "elements/plc_address.h"
#include "elements/tide.h"

namespace kelvo {
namespace {

constexpr int kNamedVariableProtocol = 31;
// controlShow entries of the profile that this page reads.
constexpr std::size_t kShowSubAddress = 1;
constexpr std::size_t kShowRegisterCount = 2;
constexpr std::uint8_t kShown = 5;

bool IsOneOf(int protocol, std::initializer_list<int> protocols) {
    return std::find(protocols.begin(), protocols.end(), protocol) != protocols.end();
}

template <class T>
void FitField(T& field, const NumberBoxRange& range) {
    field = static_cast<T>(range.min >= range.max ? range.max : std::clamp<std::int64_t>(field, range.min, range.max));
}

NumberBoxRange BoxOf(SpinRange r) { return {r.low, r.high}; }

}  // namespace

std::span<const std::string> BarTideSubTypeNames(const ProtocolContext& ctx, const CBarTide& e) {
    if (ctx.protocol != kNamedVariableProtocol) return {};
    const std::vector<std::string>* names =
        NamedParameterList(ctx.profile, NamedParameterSet::WordA, ModuleName(ctx, e.area, AreaList::kWords));
    if (names == nullptr) return {};
    return *names;
}

BarTidePageRanges BarTideRanges(const ProtocolContext& ctx, CBarTide& e) {
    const ProtocolProfile& profile = ctx.profile;
    const LayoutRanges layout = BarTideLayoutRanges(e, CanvasSize::ForProtocol(ctx.protocol));
    const std::int64_t firstAddress = IsOneOf(ctx.protocol, {3, 16, 19, 21, 25, 31, 33, 34}) ? 1 : 0;
    BarTidePageRanges r;
    r.width = BoxOf(layout.width);
    r.height = BoxOf(layout.height);
    r.station = {profile.stationMin, profile.stationMax};
    r.address = {firstAddress, profile.wordAddressMax};
    r.subAddress = {0, profile.bitIndexMax};
    r.registerCount = {1, profile.maxWords};
    if (const auto* tide = dynamic_cast<const CTide*>(&e)) {
        r.samplePoints = BoxOf(tide->SamplePointsRange());
        r.sampleInterval = BoxOf(CTide::kSampleIntervalRange);
    }
    r.scales = ScaleEditRange(ctx, e);
    if (ScaleDataIsWide(ctx, e)) r.scales = LimitRangeForBytes(4, r.scales.isSigned);
    r.stationHex = profile.hexAddresses != 0;
    r.addressHex = r.stationHex;
    r.addressOctal = profile.octalAddresses != 0;
    return r;
}

BarTidePageControls BarTideControls(const ProtocolContext& ctx, const CBarTide& e) {
    BarTidePageControls c;
    c.isBar = dynamic_cast<const CBar*>(&e) != nullptr;
    c.showSubType = ctx.protocol == kNamedVariableProtocol;
    c.showSubAddress = ctx.profile.controlShow[kShowSubAddress] == kShown;
    c.showRegisterCount = ctx.profile.controlShow[kShowRegisterCount] == kShown;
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
    if (ctx.protocol != kNamedVariableProtocol) FitField(e.subAddress, r.subAddress);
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
    if (ctx.protocol == kNamedVariableProtocol) {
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
