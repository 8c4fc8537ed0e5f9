/*
 * Applies the register property page's rules to a CRegister: the ranges and enabled state of its
 * controls, the fitting of stored values when the page fills, and the follow-up after the page
 * writes its values back. Limit ranges come from the value's byte width and sign, with a fixed
 * range for the double counters. FitRegisterLimits reads the four stored limits under the old sign
 * before clamping them to the new range. ApplyRegisterPageChange compares the element with its
 * earlier copy to decide which rules run and whether the page must reposition its controls.
 */
#include "elements/register_page_rules.h"

#include <algorithm>

#include "elements/address_rules.h"
#include "elements/plc_address.h"
#include "elements/register.h"

namespace kelvo {
namespace {

// One 8 x 16 dot cell per character of CanvasWidthChars; RegisterRanges doubles both for double
// size.
constexpr int kCellWidthDots = 8;
constexpr int kCellHeightDots = 16;

// Bytes of the value: (area code x register count) & 0x0F, the count the record gives the panel in
// byte 7. Under protocol 31 the code is the chosen variable's type, so a 32-bit variable gets
// 32-bit limits rather than a fixed 16-bit width that would clamp its stored limits.
unsigned ValueBytes(const ProtocolContext& ctx, const CRegister& e) {
    // Example: area code 2 with 2 registers gives 4 bytes and 32-bit limits. The 0x0F mask keeps
    // the low four bits, so a product of 16 gives 0 bytes and a [0, 0] range.
    return static_cast<unsigned>((e.RecordAreaCode(ctx) * e.registerCount) & 0x0F);
}

bool EntryLockedByArea(const ProtocolTraits& traits, std::string_view area) {
    // Entry is locked for "3x" on protocols with read-only input registers, and for "AIW" on
    // protocols with analogue words.
    return (traits.readOnlyInputRegisters && area == "3x") || (traits.analogueWords && area == "AIW");
}

// Areas that allow no entry or have a fixed register count.
void ApplyAreaRules(CRegister& e, const ProtocolContext& ctx) {
    const std::string_view area = RegisterAreaName(ctx, e);
    // Only the "3x" lock clears entry here; the "AIW" lock only disables the control, in
    // RegisterControls.
    if (ctx.traits().readOnlyInputRegisters && area == "3x") e.entry = 0;
    if (const auto fixed = FixedRegisterCount(ctx.protocol, area)) e.registerCount = *fixed;
}

// Decimals never exceed digits: the box that changed wins.
void KeepDecimalsWithinDigits(CRegister& e, const CRegister& before) {
    // Digits and decimals are clamped first, so the comparison below sees legal values.
    e.digits = std::clamp(e.digits, CRegister::kMinDigits, CRegister::kMaxDigits);
    e.decimals = std::min(e.decimals, CRegister::kMaxDecimals);
    if (e.decimals <= e.digits) return;
    // Example: digits stay 3 and decimals are raised to 5, so digits becomes 5. If instead digits
    // is lowered to 2 while decimals is 4, decimals becomes 2.
    if (e.decimals != before.decimals && e.digits == before.digits) {
        e.digits = e.decimals;
    } else {
        e.decimals = e.digits;
    }
}

bool LimitRangeInputsChanged(const CRegister& e, const CRegister& before) {
    // Covers every input of RegisterLimitRange and ValueBytes; any change means the four limits
    // must be refitted.
    return e.doubleSize != before.doubleSize || e.signedValue != before.signedValue || e.area != before.area ||
           e.registerCount != before.registerCount || e.subType != before.subType ||
           e.variableType != before.variableType;
}

}  // namespace

std::string_view RegisterAreaName(const ProtocolContext& ctx, const CRegister& e) {
    return AddressAreaName(ctx, AddressUse::Register, e.area);
}

std::span<const std::string> RegisterSubTypeNames(const ProtocolContext& ctx, const CRegister& e) {
    return AddressSubTypeNames(ctx, AddressUse::Register, e.area);
}

LimitRange RegisterLimitRange(const ProtocolContext& ctx, const CRegister& e) {
    if (ctx.traits().doubleCounters && e.RecordAreaCode(ctx) == kDoubleCounterCode) {
        // The 32-bit counters are addressed from 200 to 255.
        return {kDoubleCounterValues.min, kDoubleCounterValues.max, e.signedValue != 0};
    }
    return LimitRangeForBytes(ValueBytes(ctx, e), e.signedValue != 0);
}

bool RegisterHasWideLimits(const ProtocolContext& ctx, const CRegister& e) { return ValueBytes(ctx, e) >= 4; }

std::optional<std::int32_t> ParseRegisterLimit(const ProtocolContext& ctx, const CRegister& e, std::string_view text) {
    // The 32-bit parse checks the syntax and the width first; the element's own range then narrows
    // the result, compared as the page shows the value.
    const std::optional<std::int32_t> value = ParseWideLimit(text, e.signedValue != 0);
    if (!value) return std::nullopt;
    const LimitRange range = RegisterLimitRange(ctx, e);
    const std::int64_t number = LimitAsNumber(*value, range.isSigned);
    // Example: the unsigned 16-bit range [0, 65535] refuses "70000", although that number fits in
    // 32 bits.
    if (number < range.min || number > range.max) return std::nullopt;
    return value;
}

void FitRegisterLimits(CRegister& e, const ProtocolContext& ctx, bool wasSigned) {
    const LimitRange range = RegisterLimitRange(ctx, e);
    // Which sign the limits are read under matters. Example: a stored -1 read unsigned is
    // 4294967295 and clamps to 65535 in a 16-bit unsigned range, while read signed it clamps to 0.
    for (std::int32_t* limit : {&e.inputUpper, &e.inputLower, &e.engUpper, &e.engLower}) {
        *limit = FitLimit(LimitAsNumber(*limit, wasSigned), range);
    }
}

void ApplyNamedVariable(CRegister& e, const ProtocolContext& ctx) {
    if (!ctx.traits().namedVariables) return;
    // subAddress is overwritten with the variable number, so the address box never supplies it
    // under named variables.
    e.variableType = NamedVariableType(ctx, e.area, e.subType, AreaList::kWords);
    e.subAddress = NamedVariableNumber(ctx, e.area, e.subType, AreaList::kWords);
    e.variableAddress = ModuleAddress(ModuleName(ctx, e.area, AreaList::kWords), e.address);
}

RegisterPageRanges RegisterRanges(const ProtocolContext& ctx, const CRegister& e) {
    const int scale = e.doubleSize != 0 ? 2 : 1;
    const AddressControlState address = AddressControls(ctx, AddressUse::Register, AddressOf(e));
    RegisterPageRanges r;
    // The box maxima keep the element's width and height, in dots, inside the protocol's canvas.
    const PositionLimits position = PositionBoxLimits(
        CanvasSize::ForProtocol(ctx.protocol), e.CanvasWidthChars() * kCellWidthDots * scale, kCellHeightDots * scale);
    r.x = {0, position.xMax};
    r.y = {0, position.yMax};
    // Only the AddressRanges part of the address state is copied into the result.
    static_cast<AddressRanges&>(r) = address;
    r.decimals = {0, CRegister::kMaxDecimals};
    r.digits = {CRegister::kMinDigits, CRegister::kMaxDigits};
    r.limits = RegisterLimitRange(ctx, e);
    return r;
}

RegisterPageControls RegisterControls(const ProtocolContext& ctx, const CRegister& e) {
    const std::string_view area = RegisterAreaName(ctx, e);
    const AddressControlState address = AddressControls(ctx, AddressUse::Register, AddressOf(e));
    RegisterPageControls c;
    static_cast<AddressVisibility&>(c) = address;
    // The sign is offered only in a non-zero mode; ApplyRegisterPageChange clears signedValue in
    // mode 0.
    c.signedEnabled = e.mode != 0;
    c.entryEnabled = !EntryLockedByArea(ctx.traits(), area);
    c.passwordEnabled = e.entry != 0;
    c.inputLimitsEnabled = e.limitsOn != 0;
    // Engineering limits need both limits on and engineering data mode.
    c.engLimitsEnabled = e.limitsOn != 0 && e.dataMode != 0;
    c.wideLimits = RegisterHasWideLimits(ctx, e);
    return c;
}

void FillRegisterData(CRegister& e, const ProtocolContext& ctx) {
    const bool namedVariables = ctx.traits().namedVariables;
    // A double counter is forced to 2 registers before the ranges are computed, so the count box
    // range is built from the forced count.
    if (ctx.traits().doubleCounters && e.RecordAreaCode(ctx) == kDoubleCounterCode) e.registerCount = 2;
    const RegisterPageRanges ranges = RegisterRanges(ctx, e);
    // Under named variables the sub-address is the chosen variable's number, not a box value.
    FitAddressFields(e, ranges, ctx);
    FitField(e.registerCount, ranges.registerCount);
    FitField(e.decimals, ranges.decimals);
    FitField(e.digits, ranges.digits);
    // The named variable is applied after FitAddressFields, so its subAddress replaces whatever
    // the fit left there.
    if (namedVariables) ApplyNamedVariable(e, ctx);
    // Here the limits are read under the current sign, since nothing has changed it.
    FitRegisterLimits(e, ctx, e.signedValue != 0);
}

RegisterPageUpdate ApplyRegisterPageChange(CRegister& e, const CRegister& before, const ProtocolContext& ctx) {
    RegisterPageUpdate update;
    e.SetMode(e.mode, 0);
    // HEX/BCD numbers have no sign.
    if (e.mode == 0) e.signedValue = 0;

    if (e.digits != before.digits || e.decimals != before.decimals) {
        KeepDecimalsWithinDigits(e, before);
        // The page is asked to reposition whenever digits or decimals changed, even when the
        // correction left them as typed.
        update.reposition = true;
    }
    // Changed position boxes re-place the element, converting their dot values to pixels.
    if (e.x != before.x || e.y != before.y) e.Place(DotsToPixels(e.x), DotsToPixels(e.y));

    if (ctx.traits().namedVariables) {
        // A variable index the new module does not have starts over at its first variable.
        if (e.area != before.area && e.subType >= RegisterSubTypeNames(ctx, e).size()) e.subType = 0;
        // The module address follows the module number too, so the record never holds a stale one.
        if (e.area != before.area || e.subType != before.subType || e.address != before.address) {
            ApplyNamedVariable(e, ctx);
        }
    }

    // The area rules run before the password is cleared, so a "3x" entry lock also clears the
    // password.
    ApplyAreaRules(e, ctx);
    if (e.entry == 0) e.password = 0;

    if (LimitRangeInputsChanged(e, before)) {
        // The old sign comes from `before`, because signedValue may have changed on the page or
        // just above.
        FitRegisterLimits(e, ctx, before.signedValue != 0);
        update.reposition = true;
    }
    return update;
}

}  // namespace kelvo
