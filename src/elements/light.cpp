/*
 * Implements the indicator light on top of the shared CLightFunc part. Each step that reads or
 * stores data first hands the common fields to CLightFunc, then adds the light's own bit offset,
 * sub-type and named-register fields. Every time x, y or the size changes, the rectangle is
 * computed again. Symbol-indexed tables are always read through SafeSymbol, so a stored symbol
 * past the last shape acts as square.
 */
#include "elements/light.h"

#include <algorithm>
#include "elements/builtin_glyphs.h"
#include "elements/record_flags.h"

namespace kelvo {
namespace {

// One lamp is 16 dots, and DotsToPixels(16) = floor(36.5) = 36 pixels.
constexpr int kLampPixels = 36;
// Any protocol will do for a copy: every protocol-dependent field is copied over.
constexpr int kCopyProtocol = 0;

}  // namespace

CLight::CLight(int protocol) : CLightFunc(ElementKind::Light, protocol) {
    if (TraitsOf(protocol).namedVariables) {
        // This is the value ModuleAddress gives for module code 1 and module number 1, matching
        // address = 1.
        namedRegisterCode = 0x0101;
        address = 1;
        subAddress = 1;
    }
    // The new light gets its rectangle before it is drawn or placed.
    PlaceAtPosition();
}

// The delegated constructor sets the protocol defaults first; then the canvas point replaces the
// position.
CLight::CLight(Point canvasPoint, int protocol) : CLight(protocol) { PlaceAtCanvasPoint(canvasPoint); }

std::unique_ptr<CBase> CLight::Clone() const {
    auto copy = std::make_unique<CLight>(kCopyProtocol);
    // CopyCommonTo also copies rect, x and y, so the copy needs no placing of its own.
    CopyCommonTo(*copy);
    copy->bitOffset = bitOffset;
    copy->namedRegisterCode = namedRegisterCode;
    copy->namedRegisterType = namedRegisterType;
    return copy;
}

template <class Self, class Visitor>
void CLight::FieldsOf(Self& self, Visitor& v) {
    // The common fields come first, so each visitor sees the same order as the file record.
    self.VisitCommonFields(v);
    v.Field("bitOffset", self.bitOffset);
    v.Field("subType", self.subType);
    v.Field("namedRegisterType", self.namedRegisterType);
    v.Field("namedRegisterCode", self.namedRegisterCode);
}

void CLight::VisitFields(FieldVisitor& v) { FieldsOf(*this, v); }

void CLight::VisitFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

void CLight::Store(ArchiveWriter& ar) const {
    CLightFunc::Store(ar);
    // These come after the common fields and before 50 reserved bytes. Load reads them back in
    // this same order, so the two must change together.
    ar.U8(bitOffset);
    ar.U8(subType);
    ar.U8(namedRegisterType);
    ar.U16(namedRegisterCode);
    SkipReserved(ar, kReservedBytes);
}

void CLight::Load(ArchiveReader& ar) {
    CLightFunc::Load(ar);
    bitOffset = ar.U8();
    // Files up to version 10 end the record here.
    if (ar.formatVersion() > 10) {
        // Older records leave these three fields at the values the object already held.
        subType = ar.U8();
        namedRegisterType = ar.U8();
        namedRegisterCode = ar.U16();
    }
    // Both versions skip the reserved bytes, so the next record starts at the same place.
    SkipReserved(ar, kReservedBytes);
    // doubleSize, x and y have just been read, so the rectangle is computed again.
    PlaceAtPosition();
}

void CLight::Place(int left, int top) {
    // The rectangle is 36 or 72 pixels square; x and y are left as they are.
    const int size = (doubleSize ? 2 : 1) * kLampPixels;
    rect = {left, top, left + size, top + size};
}

std::uint8_t CLight::AreaCodeFor(const ProtocolContext& ctx) const {
    return ctx.traits().namedVariables ? namedRegisterType : AreaCode(ctx, area, AreaList::kReadableBits);
}

void CLight::BuildCompiled(CompileContext& ctx) {
    // compiledSize is set to 12 before the common part is built.
    ComputeCompiledSize();
    CLightFunc::BuildCompiled(ctx);
    compiled[record_flags::kAt] = record_flags::When(doubleSize, record_flags::kDoubleSize);
    // This full block writes station and sub-address again, together with area, address and
    // register count, over the block that CLightFunc::BuildCompiled wrote.
    AddressBlock block;
    block.station = station;
    block.areaCode = AreaCodeFor(ctx.protocol);
    // Example: with bitAddressTimes16, address 3 and sub-address 5 compile as 53.
    block.address = BitAddress(ctx.protocol.protocol, address, subAddress, namedRegisterCode);
    block.registerCount = registerCount;
    block.subAddress = subAddress;
    WriteAddressBlock(compiled, block);
    compiled[9] = bitOffset;
    // Bytes 10 and 11 hold the lamp glyph shown while the bit is 0 and while it is 1.
    compiled[10] = LampGlyph(0);
    compiled[11] = LampGlyph(1);
}

std::vector<StoredValueNote> CLight::UnusualValues() const {
    if (symbol < SymbolCount()) return {};
    // With two shapes, any symbol of 2 or more is reported as shown as the last shape.
    return {{"symbol", "种类", symbol, SymbolCount(), StoredValueNote::Effect::ShownAsLast}};
}

std::int32_t CLight::PictureId() const {
    // The index is 2 x shape + inverse. A positive round lamp gives 330; an inverse square lamp
    // gives index 3, which is 333.
    return pictureIds[static_cast<std::size_t>(2 * SafeSymbol() + (inverse ? 1 : 0))];
}

std::uint8_t CLight::LampGlyph(int state) const {
    // The glyph is lit when the state and the inverse flag differ; any nonzero inverse counts as
    // set. Example: a square lamp with inverse set gives glyph 3 for state 0 and glyph 2 for state
    // 1.
    const int lit = (state != 0) != (inverse != 0) ? 1 : 0;
    return static_cast<std::uint8_t>(2 * SafeSymbol() + lit);
}

CLightFunc::Range CLight::BitOffsetRange(const ProtocolContext& ctx) const {
    const int code = ctx.traits().namedVariables ? namedRegisterType : AreaCode(ctx, area, AreaList::kWords);
    // The low nibble of the area code is taken as bytes per register; a low nibble of 2 gives the
    // range 0..15.
    const int registerBytes = code & 0x0F;
    // A bit area (no bytes per register) still leaves bit 0.
    return {0, std::max(0, 8 * registerBytes - 1)};
}

void CLight::ApplyNamedVariable(const ProtocolContext& ctx) {
    if (!ctx.traits().namedVariables) return;
    // The area is the module index and subType the variable index, both in the readable-bit list.
    // An unmatched variable gives type 0 and number 0.
    namedRegisterType = NamedVariableType(ctx, area, subType, AreaList::kReadableBits3);
    subAddress = NamedVariableNumber(ctx, area, subType, AreaList::kReadableBits3);
    // Only the low byte of address goes into the module number.
    namedRegisterCode = ModuleAddress(ModuleName(ctx, area, AreaList::kReadableBits3), address);
}

void CLight::DrawDots(Painter& painter, const DrawContext&, const Rect& dots) const {
    const bool darkGround = inverse == 0;
    // The filled glyph (odd index) is always drawn; inverse only swaps the dot colours, and double
    // size scales it by 2.
    const Glyph16& lamp = IndicatorGlyph(2u * SafeSymbol() + 1);
    painter.Glyph({dots.left, dots.top}, {lamp, 16}, doubleSize ? 2 : 1, darkGround ? kDotOff : kDotOn,
                  darkGround ? kDotOn : kDotOff);
}

}  // namespace kelvo
