/*
 * Holds what lights and function keys share: working out a PLC bit address, the common part of the
 * file record, and the start of the compiled record. It also covers the X and Y spin limits,
 * symbol clamping, field visits and copying. The derived kinds call Store, Load, BuildCompiled and
 * FieldsOf first and then add their own data after it. Position changes go through SetPosition or
 * PlaceAtCanvasPoint; both leave x, y and rect consistent.
 */
#include "elements/light_func.h"

#include <algorithm>
#include <string>

namespace kelvo {

std::uint16_t BitAddress(int protocol, std::uint16_t address, std::uint8_t subAddress,
                         std::uint16_t namedRegisterCode) {
    const ProtocolTraits traits = TraitsOf(protocol);
    // bitAddressTimes16 is tested first, so it wins when a protocol sets both flags. The sum is
    // cut to 16 bits.
    if (traits.bitAddressTimes16) return static_cast<std::uint16_t>(subAddress + 16 * address);
    if (traits.namedVariables) return namedRegisterCode;
    return address;
}

void CLightFunc::Store(ArchiveWriter& ar) const {
    // The order is base, doubleSize, inverse, subAddress, symbol, station, area, address. Load
    // must read in exactly this order, and derived records follow right after.
    CBase::Store(ar);
    ar.U8(doubleSize);
    ar.U8(inverse);
    ar.U8(subAddress);
    ar.U8(symbol);
    ar.U8(station);
    ar.U8(area);
    ar.U16(address);
}

void CLightFunc::Load(ArchiveReader& ar) {
    CBase::Load(ar);
    doubleSize = ar.U8();
    inverse = ar.U8();
    subAddress = ar.U8();
    symbol = ar.U8();
    station = ar.U8();
    area = ar.U8();
    address = ar.U16();
    // A symbol past the tables is kept as stored; drawing and compiling go through SafeSymbol.
}

void CLightFunc::BuildCompiled(CompileContext& ctx) {
    CBase::BuildCompiled(ctx);
    AddressBlock block;
    block.station = station;
    block.subAddress = subAddress;
    // Only station and sub-address are set here; CLight writes a full address block over this one.
    WriteAddressBlock(compiled, block);
}

void CLightFunc::SetPosition(std::int32_t xDots, std::int32_t yDots) {
    x = xDots;
    y = yDots;
    // The rectangle follows the new dots, so the spin ranges that read it stay current.
    PlaceAtPosition();
}

CLightFunc::Range CLightFunc::XSpinRange(CanvasSize canvas) const {
    // The pixel width goes to dots as width x 4 / 9, truncated: 36 pixels is 16 dots and 72 is 32
    // dots.
    return {0, PositionBoxLimits(canvas, (rect.right - rect.left) * 4 / 9, 0).xMax};
}

CLightFunc::Range CLightFunc::YSpinRange(CanvasSize canvas) const {
    return {0, PositionBoxLimits(canvas, 0, (rect.bottom - rect.top) * 4 / 9).yMax};
}

std::uint8_t CLightFunc::SafeSymbol() const {
    // Example: symbol 5 with two shapes gives 1.
    return std::min<std::uint8_t>(symbol, static_cast<std::uint8_t>(SymbolCount() - 1));
}

template <class Self, class Visitor>
void CLightFunc::FieldsOf(Self& self, Visitor& v) {
    // The base fields go first, then the common fields in file-record order.
    self.VisitBaseFields(v);
    v.Field("doubleSize", self.doubleSize);
    v.Field("inverse", self.inverse);
    v.Field("subAddress", self.subAddress);
    v.Field("symbol", self.symbol);
    v.Field("station", self.station);
    v.Field("area", self.area);
    v.Field("address", self.address);
}

void CLightFunc::VisitCommonFields(FieldVisitor& v) { FieldsOf(*this, v); }

void CLightFunc::VisitCommonFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

void CLightFunc::CopyCommonTo(CLightFunc& copy) const {
    copy.rect = rect;
    copy.x = x;
    copy.y = y;
    copy.doubleSize = doubleSize;
    copy.inverse = inverse;
    copy.station = station;
    copy.subAddress = subAddress;
    copy.symbol = symbol;
    copy.address = address;
    copy.area = area;
    // subType is copied here, although only CLight stores it in its record.
    copy.subType = subType;
}

void CLightFunc::PlaceAtCanvasPoint(Point canvasPoint) {
    // PixelsToDots rounds half up: 100 pixels is 44.44 + 0.5, which gives 44 dots.
    x = PixelsToDots(canvasPoint.x);
    y = PixelsToDots(canvasPoint.y);
    // The rectangle starts at the exact pixel point, not at x and y turned back into pixels.
    // Example: 100 pixels gives 44 dots, but DotsToPixels(44) is 99.
    Place(canvasPoint.x, canvasPoint.y);
}

}  // namespace kelvo
