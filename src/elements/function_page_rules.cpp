#include "elements/function_page_rules.h"

#include <algorithm>

#include "elements/address_rules.h"
#include "elements/function.h"
#include "elements/plc_address.h"

namespace kelvo {
namespace {

// controlShow entries of the profile that this page reads.
constexpr std::size_t kShowSetValue = 4;
constexpr std::size_t kShowCoilOperations = 6;
constexpr std::uint8_t kShown = 5;

bool Shown(const ProtocolContext& ctx, std::size_t entry) { return ctx.profile.controlShow[entry] == kShown; }

bool UsesAddress(const CFunction& e) { return e.action == CFunction::kSetCoil || e.action == CFunction::kSetRegister; }

// A jump uses no address; its controls keep the set-coil lists.
AddressUse UseOf(const CFunction& e) {
    return e.action == CFunction::kSetRegister ? AddressUse::KeyRegister : AddressUse::KeyCoil;
}

}  // namespace

std::span<const std::string> FunctionAreaNames(const ProtocolContext& ctx, const CFunction& e) {
    return AddressAreaNames(ctx, UseOf(e));
}

std::span<const std::string> FunctionSubTypeNames(const ProtocolContext& ctx, const CFunction& e) {
    if (!UsesAddress(e)) return {};
    return AddressSubTypeNames(ctx, UseOf(e), e.area);
}

FunctionPageRanges FunctionRanges(const ProtocolContext& ctx, const CFunction& e) {
    const CLightFunc::Range value = e.SetValueRange(ctx);
    FunctionPageRanges r;
    static_cast<PositionRanges&>(r) = PositionRangesOf(e, CanvasSize::ForProtocol(ctx.protocol));
    static_cast<AddressRanges&>(r) = AddressControls(ctx, UseOf(e), AddressOf(e));
    r.jumpScreen = {CFunction::kJumpScreenRange.min, CFunction::kJumpScreenRange.max};
    r.setValue = {value.min, value.max};
    r.setValueHex = DataFormatCode(ctx, e.keyAction) == 0;
    r.setValueSigned = DataFormatCode(ctx, e.keyAction) == 1;
    return r;
}

FunctionPageControls FunctionControls(const ProtocolContext& ctx, const CFunction& e) {
    FunctionPageControls c;
    static_cast<AddressVisibility&>(c) = AddressControls(ctx, UseOf(e), AddressOf(e));
    c.setCoilEnabled = c.timeDateEnabled = !ctx.traits().keysWithoutCoils;
    c.jumpScreenEnabled = e.JumpScreenEnabled();
    c.handEnabled = c.inverseEnabled = c.doubleSizeEnabled = e.invisible == 0;
    c.showJumpPage = e.action == CFunction::kScreenJump;
    c.showAddressPage = UsesAddress(e);
    c.showCoilOperations = e.action == CFunction::kSetCoil && Shown(ctx, kShowCoilOperations);
    c.showSetValue = e.action == CFunction::kSetRegister && Shown(ctx, kShowSetValue);
    c.showSubAddress = c.showSubAddress && c.showAddressPage;
    c.showSubType = c.showSubType && c.showAddressPage;
    return c;
}

void FillFunctionData(CFunction& e, const ProtocolContext& ctx) {
    e.ApplyProtocolRestrictions(ctx.protocol);
    e.ApplyInvisible();
    e.ApplyNumberFormat(e.keyAction);
    const FunctionPageRanges r = FunctionRanges(ctx, e);
    FitField(e.station, r.station);
    if (UsesAddress(e)) FitField(e.address, r.address);
    // A new key holds screen 0, which no screen has.
    FitField(e.jumpScreen, r.jumpScreen);
    if (!ctx.traits().namedVariables) FitField(e.subAddress, r.subAddress);
    e.setValue = e.ClampSetValue(e.setValue, ctx);
    // After the address is in range: the module address follows it.
    e.ApplyNamedVariable(ctx);
}

PageUpdate ApplyFunctionPageChange(CFunction& e, const CFunction& before, const ProtocolContext& ctx) {
    PageUpdate u;
    // The value as the box showed it, in the format it had then.
    const std::int64_t value =
        before.formatSigned ? std::int64_t{e.setValue} : std::int64_t{static_cast<std::uint32_t>(e.setValue)};
    e.ApplyProtocolRestrictions(ctx.protocol);
    if (e.keyAction != before.keyAction) e.ApplyNumberFormat(e.keyAction);
    e.ApplyInvisible();
    if (e.action != before.action && UsesAddress(e)) {
        // Set coil and set register index different lists: keep the area inside the new one.
        const auto names = FunctionAreaNames(ctx, e);
        if (!names.empty()) e.area = static_cast<std::uint8_t>(std::min<std::size_t>(e.area, names.size() - 1));
    }
    // A narrower area or another format keeps what fits of the value.
    e.setValue = e.ClampSetValue(value, ctx);
    if (ctx.traits().namedVariables) e.ApplyNamedVariable(ctx);
    u.reposition = e.hand != before.hand || e.invisible != before.invisible || e.doubleSize != before.doubleSize;
    return u;
}

}  // namespace kelvo
