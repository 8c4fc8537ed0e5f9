/*
 * Implements the record that bar and trend graphs share, and the rules their property page applies
 * to it. Store and Load stream the shared fields after CBase's head, and FieldsOf walks the same
 * fields for both kinds of visitor. BuildCompiled sizes the record, lets CBase write the position,
 * then fills the flag byte, the address block, the size and both scales. The free functions take
 * their ranges, register counts and protocol-31 variable fields from the profile in the
 * ProtocolContext, and the page code calls them after a control changes.
 */
#include "elements/bar_tide.h"

#include <algorithm>
#include <string_view>

#include "elements/address_rules.h"
#include "elements/record_flags.h"
#include "protocols/protocol_profile.h"

namespace kelvo {
namespace {

// The smallest width and height the page accepts, in dots.
constexpr int kMinGraphSize = 16;

// Name of the word area at index `area` in the profile's list; ScaleEditsEnabled and
// FixedGraphRegisterCount compare it with fixed names.
std::string_view WordAreaName(const ProtocolContext& ctx, std::uint8_t area) {
    return AreaNameAt(ctx.profile.wordAreas, area);
}

// Bytes per register: the area code's low nibble, the variable type's under protocol 31.
int BytesPerRegister(const ProtocolContext& ctx, const CBarTide& e) {
    // Only the low four bits count, so a code of 0x12 gives 2 bytes; under named variables the
    // element's own variable type takes the place of the area code.
    const std::uint8_t code =
        ctx.traits().namedVariables ? e.namedRegisterType : AreaCode(ctx, e.area, AreaList::kWords);
    return code & 0x0F;
}

}  // namespace

// signedValue, registerCount and address are set after the base constructor, so they override it;
// the address CBase took from the protocol is reset to 0, or to 1 under named variables.
CBarTide::CBarTide(ElementKind kind, int protocol, std::int32_t defaultFullScale)
    : CBase(kind, protocol), fullScale(defaultFullScale) {
    signedValue = 0;
    registerCount = 1;
    address = 0;
    if (TraitsOf(protocol).namedVariables) {
        address = 1;
        subAddress = 5;
        namedRegisterCode = 0x0101;
    }
}

// Load must read these fields in the same order, because moving one shifts every later byte of the
// file. The three protocol-31 fields are always written, but Load reads them only from version 11
// on.
void CBarTide::Store(ArchiveWriter& ar) const {
    CBase::Store(ar);
    ar.U8(width);
    ar.U8(height);
    ar.U8(mode);
    ar.U8(signedValue);
    ar.I32(fullScale);
    ar.I32(zeroScale);
    ar.U8(station);
    ar.U8(area);
    ar.U16(address);
    ar.U8(registerCount);
    ar.U8(subType);
    ar.U16(namedRegisterCode);
    ar.U8(namedRegisterType);
}

void CBarTide::Load(ArchiveReader& ar) {
    CBase::Load(ar);
    width = ar.U8();
    height = ar.U8();
    mode = ar.U8();
    signedValue = ar.U8();
    fullScale = ar.I32();
    zeroScale = ar.I32();
    station = ar.U8();
    area = ar.U8();
    address = ar.U16();
    registerCount = ar.U8();
    // Files up to version 10 end the shared part here; the fields keep their defaults.
    if (ar.formatVersion() > 10) {
        subType = ar.U8();
        namedRegisterCode = ar.U16();
        namedRegisterType = ar.U8();
    }
}

// Self is CBarTide or const CBarTide, so this one list serves both visitor kinds after the x and y
// of CBase.
template <class Self, class Visitor>
void CBarTide::FieldsOf(Self& self, Visitor& v) {
    self.VisitBaseFields(v);
    v.Field("width", self.width);
    v.Field("height", self.height);
    v.Field("mode", self.mode);
    v.Field("signedValue", self.signedValue);
    v.Field("fullScale", self.fullScale);
    v.Field("zeroScale", self.zeroScale);
    v.Field("station", self.station);
    v.Field("area", self.area);
    v.Field("address", self.address);
    v.Field("registerCount", self.registerCount);
    v.Field("subType", self.subType);
    v.Field("namedRegisterCode", self.namedRegisterCode);
    v.Field("namedRegisterType", self.namedRegisterType);
}

void CBarTide::VisitCommonFields(FieldVisitor& v) { FieldsOf(*this, v); }

void CBarTide::VisitCommonFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

// Clone calls this on the copy, so the copy has no record until BuildCompiled runs again;
// keyAction is reset as well.
void CBarTide::ForgetCompiled() {
    compiled.clear();
    compiledSize = 0;
    keyAction = 0;
}

// width and height are counted in dots; DotsToPixels turns them into the pixel rectangle that
// drawing and the canvas checks use.
void CBarTide::Place(int left, int top) { rect = {left, top, left + DotsToPixels(width), top + DotsToPixels(height)}; }

// Starts from the standard word-area block; under named variables the variable type becomes the
// area code and the module address becomes the address.
AddressBlock CBarTide::CompiledAddressBlock(const ProtocolContext& ctx) const {
    AddressBlock block = StandardAddressBlock(ctx, AddressOf(*this), AreaList::kWords);
    if (ctx.traits().namedVariables) {
        block.areaCode = namedRegisterType;
        block.address = namedRegisterCode;
    }
    return block;
}

void CBarTide::BuildCompiled(CompileContext& ctx) {
    // Sized here as well, so the record always has room for the bytes written below.
    ComputeCompiledSize();
    CBase::BuildCompiled(ctx);
    // FixLimitOrder may change the scales before they are written below; any change raises
    // raw-data check 3 in the compile flags.
    if (FixScales()) ctx.flags.rawDataCheck = 3;
    namespace rf = record_flags;
    compiled[rf::kAt] = static_cast<std::uint8_t>(rf::When(signedValue, rf::kSigned) | rf::When(mode, rf::kDecimal));
    WriteAddressBlock(compiled, CompiledAddressBlock(ctx.protocol));
    compiled[9] = width;
    compiled[10] = height;
    // Both scales are written big-endian, four bytes each: fullScale at bytes 11 to 14 and
    // zeroScale at 15 to 18. A kind's tail therefore starts at byte 19, where CBar puts its
    // direction.
    PutU32BE(compiled, 11, static_cast<std::uint32_t>(fullScale));
    PutU32BE(compiled, 15, static_cast<std::uint32_t>(zeroScale));
}

// x and y get the canvas point converted to dots, and rect is placed at the same point in pixels.
void CBarTide::StartNewGraph(std::uint8_t graphWidth, Point canvasPoint) {
    width = graphWidth;
    subAddress = 0;
    x = PixelsToDots(canvasPoint.x);
    y = PixelsToDots(canvasPoint.y);
    Place(canvasPoint.x, canvasPoint.y);
}

// The scales are passed by reference, so they are corrected in place; the order is judged as
// signed only when signedValue is nonzero.
bool CBarTide::FixScales() { return FixLimitOrder(fullScale, zeroScale, signedValue != 0); }

// The limit's byte count is 4 under named variables; otherwise it is the low nibble of the code of
// word area 0.
std::int32_t DefaultFullScale(const ProtocolContext& ctx) {
    const unsigned bytes = ctx.traits().namedVariables ? 4u : AreaCode(ctx, 0, AreaList::kWords) & 0x0Fu;
    return DefaultUpperLimit(bytes);
}

std::int32_t DefaultFullScale(int protocol) {
    return DefaultUpperLimit(TraitsOf(protocol).namedVariables ? 4u : FirstWordAreaBytes(protocol));
}

// x and y may go up to the canvas size minus the graph's size. width and height start at 16 and
// are never capped below 16: on a canvas 240 dots wide with x at 230, the width range is 16..16.
LayoutRanges BarTideLayoutRanges(const CBarTide& e, CanvasSize canvas) {
    const PositionLimits position = PositionBoxLimits(canvas, e.width, e.height);
    // The size boxes follow the same rule from the other side: the graph ends on the panel.
    return LayoutRanges{
        .x = {0, position.xMax},
        .y = {0, position.yMax},
        .width = {kMinGraphSize, std::max(kMinGraphSize, canvas.WidthDots() - e.x)},
        .height = {kMinGraphSize, std::max(kMinGraphSize, canvas.HeightDots() - e.y)},
    };
}

// This has a side effect: on a double-counter area it sets registerCount to 2 before returning the
// fixed double-counter range. Otherwise the range covers registerCount × bytes per register, so 2
// registers of 2 bytes give a 4-byte range.
LimitRange ScaleEditRange(const ProtocolContext& ctx, CBarTide& e) {
    const bool isSigned = e.signedValue != 0;
    if (ctx.traits().doubleCounters && AreaCode(ctx, e.area, AreaList::kWords) == kDoubleCounterCode) {
        e.registerCount = 2;
        return {kDoubleCounterValues.min, kDoubleCounterValues.max, isSigned};
    }
    return LimitRangeForBytes(static_cast<unsigned>(e.registerCount * BytesPerRegister(ctx, e)), isSigned);
}

bool ScaleDataIsWide(const ProtocolContext& ctx, const CBarTide& e) {
    return BytesPerRegister(ctx, e) >= 4 || e.registerCount >= 2;
}

// Unlike ScaleEditRange, this leaves the element unchanged and uses the count the count rule would
// fix, falling back to the stored one. For example, 1 register of 2 bytes gives 2 bytes, and 2
// registers of any size give 4.
LimitRange ScaleBoxRange(const ProtocolContext& ctx, const CBarTide& e) {
    const bool isSigned = e.signedValue != 0;
    const unsigned bytes = static_cast<unsigned>(BytesPerRegister(ctx, e));
    const unsigned count = FixedGraphRegisterCount(ctx, e).value_or(e.registerCount);
    if (bytes >= 4 || count >= 2) return LimitRangeForBytes(4, isSigned);
    return LimitRangeForBytes(count * bytes, isSigned);
}

bool ScaleEditsReadText(const ProtocolContext& ctx, const CBarTide& e) {
    return ScaleDataIsWide(ctx, e) || ctx.traits().namedVariables;
}

// ScaleEditRange runs first because it may set registerCount to 2, which ScaleDataIsWide then
// sees. Each scale is read back as the number it was under the old signedness and then fitted into
// bounds.
void RereadScales(const ProtocolContext& ctx, CBarTide& e, bool wasSigned) {
    const LimitRange range = ScaleEditRange(ctx, e);
    const LimitRange bounds = ScaleDataIsWide(ctx, e) ? LimitRangeForBytes(4, range.isSigned) : range;
    for (std::int32_t* value : {&e.fullScale, &e.zeroScale}) {
        *value = FitLimit(LimitAsNumber(*value, wasSigned), bounds);
    }
}

bool ScaleEditsEnabled(const ProtocolContext& ctx, const CBarTide& e) { return WordAreaName(ctx, e.area) != "6x"; }

// nullopt when the profile has no double counters; otherwise the area's name decides the count.
std::optional<std::uint8_t> FixedGraphRegisterCount(const ProtocolContext& ctx, const CBarTide& e) {
    if (!ctx.traits().doubleCounters) return std::nullopt;
    return DoubleCounterRegisterCount(WordAreaName(ctx, e.area));
}

// A fixed count overwrites registerCount; the edit is reported editable only when nothing is
// fixed.
bool ApplyRegisterCountRule(const ProtocolContext& ctx, CBarTide& e) {
    const std::optional<std::uint8_t> fixed = FixedGraphRegisterCount(ctx, e);
    if (fixed) e.registerCount = *fixed;
    return !fixed;
}

// CBase::SetMode ignores its second argument. Mode 0 also clears signedValue, and the result tells
// whether the signed box may be enabled.
bool ApplyMode(CBarTide& e, std::uint8_t mode) {
    e.SetMode(mode, 0);
    if (mode == 0) e.signedValue = 0;
    return mode != 0;
}

void ApplyNamedVariable(const ProtocolContext& ctx, CBarTide& e) {
    if (!ctx.traits().namedVariables) return;
    e.namedRegisterType = NamedVariableType(ctx, e.area, e.subType, AreaList::kWords);
    e.subAddress = NamedVariableNumber(ctx, e.area, e.subType, AreaList::kWords);
}

// The variable lookup runs first; e.address is then passed with the module name to ModuleAddress.
void ApplyModuleChange(const ProtocolContext& ctx, CBarTide& e) {
    if (!ctx.traits().namedVariables) return;
    ApplyNamedVariable(ctx, e);
    e.namedRegisterCode = ModuleAddress(ModuleName(ctx, e.area, AreaList::kWords), e.address);
}

}  // namespace kelvo
