#include "elements/light_func.h"

#include <algorithm>
#include <string>

#include "support/format_error.h"

namespace kelvo {

std::uint16_t BitAddress(int protocol, std::uint16_t address, std::uint8_t subAddress,
                         std::uint16_t namedRegisterCode) {
    switch (protocol) {
        case 11:
        case 12:
        case 18:
        case 22: return static_cast<std::uint16_t>(subAddress + 16 * address);
        case 31: return namedRegisterCode;
        default: return address;
    }
}

void CLightFunc::Store(ArchiveWriter& ar) const {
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
    // The symbol picks pictures and glyphs from fixed tables; a number past them is corrupt data.
    if (symbol >= SymbolCount()) {
        throw FormatError(std::string(ClassName()) + ": symbol " + std::to_string(symbol) + " is not below " +
                          std::to_string(SymbolCount()));
    }
}

void CLightFunc::BuildCompiled(CompileContext& ctx) {
    CBase::BuildCompiled(ctx);
    AddressBlock block;
    block.station = station;
    block.subAddress = subAddress;
    WriteAddressBlock(compiled, block);
}

void CLightFunc::SetPosition(std::int32_t xDots, std::int32_t yDots) {
    x = xDots;
    y = yDots;
    PlaceAtPosition();
}

CLightFunc::Range CLightFunc::XSpinRange(CanvasSize canvas) const {
    const int width = (rect.right - rect.left) * 4 / 9;
    return {0, std::max(0, canvas.width * 4 / 9 - width)};
}

CLightFunc::Range CLightFunc::YSpinRange(CanvasSize canvas) const {
    const int height = (rect.bottom - rect.top) * 4 / 9;
    return {0, std::max(0, canvas.height * 4 / 9 - height)};
}

std::uint8_t CLightFunc::SafeSymbol() const {
    return std::min<std::uint8_t>(symbol, static_cast<std::uint8_t>(SymbolCount() - 1));
}

void CLightFunc::VisitCommonFields(FieldVisitor& v) {
    VisitBaseFields(v);
    v.Field("doubleSize", doubleSize);
    v.Field("inverse", inverse);
    v.Field("subAddress", subAddress);
    v.Field("symbol", symbol);
    v.Field("station", station);
    v.Field("area", area);
    v.Field("address", address);
}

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
    copy.subType = subType;
}

void CLightFunc::PlaceAtCanvasPoint(Point canvasPoint) {
    x = PixelsToDots(canvasPoint.x);
    y = PixelsToDots(canvasPoint.y);
    Place(canvasPoint.x, canvasPoint.y);
}

}  // namespace kelvo
