#include "elements/dynamic_page_rules.h"

#include <algorithm>
#include <initializer_list>

#include "elements/dynamic.h"
#include "elements/plc_address.h"

namespace kelvo {
namespace {

constexpr int kNamedVariableProtocol = 31;
// controlShow entry of the profile that governs the sub-address box.
constexpr std::size_t kShowSubAddress = 1;
constexpr std::uint8_t kShown = 5;
constexpr int kHexMode = 0;

bool IsOneOf(int protocol, std::initializer_list<int> protocols) {
    return std::find(protocols.begin(), protocols.end(), protocol) != protocols.end();
}

template <class T>
void FitField(T& field, const NumberBoxRange& range) {
    field = static_cast<T>(range.min >= range.max ? range.max : std::clamp<std::int64_t>(field, range.min, range.max));
}

}  // namespace

std::span<const std::string> DynamicSubTypeNames(const ProtocolContext& ctx, const CDynamic& e) {
    if (ctx.protocol != kNamedVariableProtocol) return {};
    const std::vector<std::string>* names =
        NamedParameterList(ctx.profile, NamedParameterSet::WordA, ModuleName(ctx, e.area, AreaList::kWords));
    if (names == nullptr) return {};
    return *names;
}

DynamicPageRanges DynamicRanges(const ProtocolContext& ctx, const CDynamic& e) {
    const ProtocolProfile& profile = ctx.profile;
    const std::int64_t firstAddress = IsOneOf(ctx.protocol, {3, 16, 19, 21, 25, 31, 33, 34}) ? 1 : 0;
    const CDynamic::ValueLimits values = e.StateValueLimits(ctx);
    DynamicPageRanges r;
    r.station = {profile.stationMin, profile.stationMax};
    r.address = {firstAddress, profile.wordAddressMax};
    r.subAddress = {0, profile.bitIndexMax};
    r.stateValue = {values.low, values.high};
    r.stationHex = profile.hexAddresses != 0;
    r.addressHex = r.stationHex;
    r.addressOctal = profile.octalAddresses != 0;
    r.stateValueHex = e.mode == kHexMode;
    r.stateValueSigned = e.signedValue != 0;
    return r;
}

DynamicPageControls DynamicControls(const ProtocolContext& ctx, const CDynamic& e) {
    DynamicPageControls c;
    c.showSubType = ctx.protocol == kNamedVariableProtocol;
    c.showSubAddress = ctx.profile.controlShow[kShowSubAddress] == kShown;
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
    if (ctx.protocol != kNamedVariableProtocol) FitField(e.subAddress, r.subAddress);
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
    if (ctx.protocol == kNamedVariableProtocol) {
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
