/*
 * Applies the indicator light's property page rules. The page ranges and shown controls come from
 * the shared position and address helpers. Filling the page and taking back its values both bring
 * the data into line in the same order: first the variable index, then the protocol-31 variable,
 * then the bit offset.
 */
#include "elements/light_page_rules.h"

#include <algorithm>

namespace kelvo {
namespace {

void FitOffset(CLight& e, const ProtocolContext& ctx) {
    const CLightFunc::Range range = e.BitOffsetRange(ctx);
    // Example: with a range of 0..15, a stored offset of 20 becomes 15.
    e.bitOffset = static_cast<std::uint8_t>(std::clamp<std::int64_t>(e.bitOffset, range.min, range.max));
}

// Protocol 31: a variable index the module does not have starts over at its first variable.
void FitSubType(CLight& e, const ProtocolContext& ctx) {
    if (!ctx.traits().namedVariables) return;
    // When the area has no variable names, the index is always set back to 0.
    if (e.subType >= AddressSubTypeNames(ctx, AddressUse::Light, e.area).size()) e.subType = 0;
}

}  // namespace

LightPageRanges LightRanges(const ProtocolContext& ctx, const CLight& e) {
    const CLightFunc::Range offset = e.BitOffsetRange(ctx);
    LightPageRanges r;
    // Each base part of the result is assigned on its own, through a reference to that base.
    static_cast<PositionRanges&>(r) = PositionRangesOf(e, CanvasSize::ForProtocol(ctx.protocol));
    static_cast<AddressRanges&>(r) = AddressControls(ctx, AddressUse::Light, AddressOf(e));
    r.offset = {offset.min, offset.max};
    return r;
}

LightPageControls LightControls(const ProtocolContext& ctx, const CLight& e) {
    LightPageControls c;
    static_cast<AddressVisibility&>(c) = AddressControls(ctx, AddressUse::Light, AddressOf(e));
    return c;
}

void FillLightData(CLight& e, const ProtocolContext& ctx) {
    // subType is fixed before ApplyNamedVariable uses it as an index. The offset comes last
    // because, under protocol 31, its range depends on the namedRegisterType that was just set.
    FitSubType(e, ctx);
    e.ApplyNamedVariable(ctx);
    FitOffset(e, ctx);
}

PageUpdate ApplyLightPageChange(CLight& e, const CLight& before, const ProtocolContext& ctx) {
    PageUpdate update;
    // Flags are reduced to 0 or 1 so that the comparison with `before` and the stored byte agree.
    e.doubleSize = e.doubleSize != 0 ? 1 : 0;
    e.inverse = e.inverse != 0 ? 1 : 0;
    if (e.doubleSize != before.doubleSize) update.reposition = true;
    // A variable index that is still valid is kept when the area stays the same.
    if (e.area != before.area) FitSubType(e, ctx);
    // Every apply under protocol 31, so the record never holds a stale module address.
    e.ApplyNamedVariable(ctx);
    FitOffset(e, ctx);
    return update;
}

}  // namespace kelvo
