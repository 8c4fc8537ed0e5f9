/*
 * Derives the property page state of a function key under a protocol: its lists, ranges and
 * controls, and how its fields are brought into range. FunctionKeyRanges and FunctionKeyControls
 * only read the element. FillFunctionKeyData settles a key before the page shows it.
 * ApplyFunctionKeyPageChange reconciles the key after an edit against its earlier copy and
 * reports, through PageUpdate, what the page must refill, move or redraw.
 */
#include "elements/function_key_page_rules.h"

#include <algorithm>
#include <initializer_list>

#include "elements/function_key.h"
#include "elements/plc_address.h"

namespace kelvo {
namespace {

constexpr int kNoCoilProtocol = 1;
constexpr int kNamedVariableProtocol = 31;
// controlShow entries of the profile that this page reads.
constexpr std::size_t kShowSubAddress = 0;
constexpr std::size_t kShowSetValue = 4;
constexpr std::size_t kShowCoilOperations = 6;
// The controlShow value that marks an entry as shown.
constexpr std::uint8_t kShown = 5;

bool IsOneOf(int protocol, std::initializer_list<int> protocols) {
    return std::find(protocols.begin(), protocols.end(), protocol) != protocols.end();
}

bool Shown(const ProtocolContext& ctx, std::size_t entry) { return ctx.profile.controlShow[entry] == kShown; }

// Clamps into the range, or takes its max when min is not below max; for example, a jump screen of
// 0 becomes 1.
template <class T>
void FitField(T& field, const NumberBoxRange& range) {
    field = static_cast<T>(range.min >= range.max ? range.max : std::clamp<std::int64_t>(field, range.min, range.max));
}

bool UsesAddress(const CFunction& e) { return e.action == CFunction::kSetCoil || e.action == CFunction::kSetRegister; }

// An area index past the end of the list names the last entry; an empty list gives an empty name.
std::string_view AreaName(const ProtocolContext& ctx, const CFunction& e) {
    const auto names = FunctionKeyAreaNames(ctx, e);
    if (names.empty()) return {};
    return names[std::min<std::size_t>(e.area, names.size() - 1)];
}

// For set register, the profile alone decides under the no-coil protocol, and elsewhere only
// protocol 44 shows it. Otherwise some area names override the profile under the listed protocols.
bool SubAddressShown(const ProtocolContext& ctx, const CFunction& e) {
    const int p = ctx.protocol;
    const bool byProfile = Shown(ctx, kShowSubAddress);
    if (e.action == CFunction::kSetRegister) {
        if (p == kNoCoilProtocol) return byProfile;
        return p == 44;
    }
    const std::string_view area = AreaName(ctx, e);
    if ((area == "0x" || area == "1x") && IsOneOf(p, {3, 19, 20, 21, 25})) return false;
    if ((area == "3x" || area == "4x") && IsOneOf(p, {19, 20, 21, 25})) return true;
    return byProfile;
}

}  // namespace

// Only set coil uses the key bit areas; register writes, jumps and no action all get the word
// areas.
std::span<const std::string> FunctionKeyAreaNames(const ProtocolContext& ctx, const CFunction& e) {
    return e.action == CFunction::kSetCoil ? ctx.profile.keyBitAreas : ctx.profile.wordAreas;
}

// The span views a list held by the profile. It is empty off the named-variable protocol, for
// actions without an address, and when the module has no list.
std::span<const std::string> FunctionKeySubTypeNames(const ProtocolContext& ctx, const CFunction& e) {
    if (ctx.protocol != kNamedVariableProtocol || !UsesAddress(e)) return {};
    const bool coil = e.action == CFunction::kSetCoil;
    const std::uint8_t selector = coil ? AreaList::kWritableBits : AreaList::kWordsB;
    const std::vector<std::string>* names = NamedParameterList(
        ctx.profile, coil ? NamedParameterSet::BitA : NamedParameterSet::WordB, ModuleName(ctx, e.area, selector));
    if (names == nullptr) return {};
    return *names;
}

FunctionKeyPageRanges FunctionKeyRanges(const ProtocolContext& ctx, const CFunction& e) {
    const ProtocolProfile& profile = ctx.profile;
    const bool coil = e.action == CFunction::kSetCoil;
    // Register addresses on these protocols start at 1; coil addresses always start at 0.
    const bool fromOne = !coil && IsOneOf(ctx.protocol, {3, 16, 19, 21, 25, 31, 33, 34});
    const CLightFunc::Range value = e.SetValueRange(ctx);
    FunctionKeyPageRanges r;
    r.station = {profile.stationMin, profile.stationMax};
    r.address = {fromOne ? 1 : 0, coil ? profile.bitAddressMax : profile.wordAddressMax};
    r.subAddress = {0, profile.bitIndexMax};
    r.jumpScreen = {CFunction::kJumpScreenRange.min, CFunction::kJumpScreenRange.max};
    r.setValue = {value.min, value.max};
    r.stationHex = profile.hexAddresses != 0;
    r.addressHex = r.stationHex;
    r.addressOctal = profile.octalAddresses != 0;
    r.setValueHex = DataFormatCode(ctx, e.keyAction) == 0;
    r.setValueSigned = DataFormatCode(ctx, e.keyAction) == 1;
    return r;
}

FunctionKeyPageControls FunctionKeyControls(const ProtocolContext& ctx, const CFunction& e) {
    FunctionKeyPageControls c;
    c.setCoilEnabled = ctx.protocol != kNoCoilProtocol;
    c.timeDateEnabled = ctx.protocol != kNoCoilProtocol;
    c.jumpScreenEnabled = e.JumpScreenEnabled();
    c.handEnabled = c.inverseEnabled = c.doubleSizeEnabled = e.invisible == 0;
    c.showJumpPage = e.action == CFunction::kScreenJump;
    c.showAddressPage = UsesAddress(e);
    c.showCoilOperations = e.action == CFunction::kSetCoil && Shown(ctx, kShowCoilOperations);
    c.showSetValue = e.action == CFunction::kSetRegister && Shown(ctx, kShowSetValue);
    // Under named variables the sub type replaces the sub address.
    c.showSubAddress = c.showAddressPage && ctx.protocol != kNamedVariableProtocol && SubAddressShown(ctx, e);
    c.showSubType = c.showAddressPage && ctx.protocol == kNamedVariableProtocol;
    return c;
}

void FillFunctionKeyData(CFunction& e, const ProtocolContext& ctx) {
    // Restrictions come first, so the action is final before the ranges that depend on it. The
    // number format is reapplied so the flags agree with keyAction before the value is clamped.
    e.ApplyProtocolRestrictions(ctx.protocol);
    e.ApplyInvisible();
    e.ApplyNumberFormat(e.keyAction);
    e.ApplyNamedVariable(ctx);
    const FunctionKeyPageRanges r = FunctionKeyRanges(ctx, e);
    FitField(e.station, r.station);
    if (UsesAddress(e)) FitField(e.address, r.address);
    // A new key holds screen 0, which no screen has.
    FitField(e.jumpScreen, r.jumpScreen);
    // Under named variables, subAddress holds the variable number ApplyNamedVariable wrote, so it
    // is not fitted to the bit index range.
    if (ctx.protocol != kNamedVariableProtocol) FitField(e.subAddress, r.subAddress);
    e.setValue = e.ClampSetValue(e.setValue, ctx);
}

PageUpdate ApplyFunctionKeyPageChange(CFunction& e, const CFunction& before, const ProtocolContext& ctx) {
    PageUpdate u;
    // The value as the box showed it, in the format it had then.
    const std::int64_t value =
        before.formatSigned ? std::int64_t{e.setValue} : std::int64_t{static_cast<std::uint32_t>(e.setValue)};
    e.ApplyProtocolRestrictions(ctx.protocol);
    if (e.keyAction != before.keyAction) e.ApplyNumberFormat(e.keyAction);
    e.ApplyInvisible();
    // Only a change into set coil or set register moves the area; switching to a jump leaves it as
    // it was.
    if (e.action != before.action && UsesAddress(e)) {
        // Set coil and set register index different lists: keep the area inside the new one.
        const auto names = FunctionKeyAreaNames(ctx, e);
        if (!names.empty()) e.area = static_cast<std::uint8_t>(std::min<std::size_t>(e.area, names.size() - 1));
        u.refillSubTypes = true;
    }
    // A narrower area or another format keeps what fits of the value.
    e.setValue = e.ClampSetValue(value, ctx);
    if (ctx.protocol == kNamedVariableProtocol) {
        u.refillSubTypes = u.refillSubTypes || e.area != before.area;
        e.ApplyNamedVariable(ctx);
    }
    u.reposition = e.hand != before.hand || e.invisible != before.invisible || e.doubleSize != before.doubleSize;
    // Inverse and the key number change only the drawing, not the size.
    u.redraw = u.reposition || e.inverse != before.inverse || e.symbol != before.symbol;
    return u;
}

}  // namespace kelvo
