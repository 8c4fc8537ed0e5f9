/*
 * Implements the register element, a numeric field with digit count, decimals, sign, entry and
 * optional input and engineering limits, whose address uses the word area list. The constructors
 * set default limits from the register's byte width. Store and Load write and read the fields in
 * one fixed order, and Load places the rectangle again. BuildCompiled puts the limits in order,
 * sizes the record, then writes the attribute byte, the address block, width, decimals and
 * whichever limit pairs the flags call for. Canvas size and drawing both follow from digits,
 * decimals and sign.
 */
#include "elements/register.h"

#include <algorithm>

#include "elements/plc_address.h"
#include "elements/record_flags.h"
#include "elements/register_limits.h"
#include "elements/text_drawing.h"
#include "protocols/protocol_profile.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

// Protocol 31's variables are counted as 16-bit values for the default limits.
constexpr unsigned kNamedVariableDefaultBytes = 2;

// Record bytes after the address block.
constexpr std::size_t kWidthByte = 9;
constexpr std::size_t kDecimalsByte = 10;
// Each limit takes 4 bytes: input upper at 11-14, input lower at 15-18, engineering upper at 19-22
// and engineering lower at 23-26.
constexpr std::size_t kInputUpperByte = 11;
constexpr std::size_t kInputLowerByte = 15;
constexpr std::size_t kEngUpperByte = 19;
constexpr std::size_t kEngLowerByte = 23;
constexpr std::uint16_t kLimitPairSize = 8;

// Leading zeros dropped, as a number prints; "0" for nothing.
std::string AsPrintedNumber(std::string digits) {
    // For example, "0012" gives "12", while "000" and "" both give "0".
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

}  // namespace

CRegister::CRegister(int protocol) : CBase(ElementKind::Register, protocol) {
    // The default limits come from the bytes per register of the first word area, or from 2 bytes
    // under named variables.
    SetNewDefaults(protocol,
                   TraitsOf(protocol).namedVariables ? kNamedVariableDefaultBytes : FirstWordAreaBytes(protocol));
    PlaceAtPosition();
}

CRegister::CRegister(const ProtocolContext& ctx, Point canvasPoint) : CBase(ElementKind::Register, ctx.protocol) {
    // Unlike the protocol-only constructor, this one takes the width from the low nibble of the
    // element's current area code.
    SetNewDefaults(ctx.protocol, ctx.traits().namedVariables ? kNamedVariableDefaultBytes
                                                             : AreaCode(ctx, area, AreaList::kWords) & 0x0Fu);
    // The position is kept in dots, while the rectangle is placed at the canvas pixel point
    // itself.
    x = PixelsToDots(canvasPoint.x);
    y = PixelsToDots(canvasPoint.y);
    Place(canvasPoint.x, canvasPoint.y);
}

CRegister::CRegister(const CRegister& other)
    : CBase(other),
      decimals(other.decimals),
      digits(other.digits),
      password(other.password),
      dataMode(other.dataMode),
      entry(other.entry),
      limitsOn(other.limitsOn),
      inputUpper(other.inputUpper),
      inputLower(other.inputLower),
      engUpper(other.engUpper),
      engLower(other.engLower),
      variableAddress(other.variableAddress),
      variableType(other.variableType) {
    // A copy carries no compiled record, compiled size or key action, so it must be compiled on
    // its own.
    keyAction = 0;
    compiledSize = 0;
    compiled.clear();
}

void CRegister::SetNewDefaults(int protocol, unsigned bytes) {
    // The octal-address protocol starts at its own address constant, and every other protocol
    // starts at 0.
    address = protocol == kOctalAddressProtocol ? kProtocol7Address : 0;
    signedValue = 0;
    inputUpper = DefaultUpperLimit(bytes);
    // The engineering pair starts equal to the input pair.
    engUpper = inputUpper;
    inputLower = 0;
    engLower = 0;
}

template <class Self, class Visitor>
void CRegister::FieldsOf(Self& self, Visitor& v) {
    self.VisitBaseFields(v);
    v.Field("doubleSize", self.doubleSize);
    v.Field("inverse", self.inverse);
    v.Field("station", self.station);
    v.Field("area", self.area);
    v.Field("address", self.address);
    v.Field("registerCount", self.registerCount);
    v.Field("digits", self.digits);
    v.Field("decimals", self.decimals);
    v.Field("entry", self.entry);
    v.Field("limitsOn", self.limitsOn);
    v.Field("inputUpper", self.inputUpper);
    v.Field("inputLower", self.inputLower);
    v.Field("engUpper", self.engUpper);
    v.Field("engLower", self.engLower);
    v.Field("password", self.password);
    v.Field("mode", self.mode);
    v.Field("signedValue", self.signedValue);
    v.Field("dataMode", self.dataMode);
    v.Field("subAddress", self.subAddress);
    v.Field("subType", self.subType);
    v.Field("variableType", self.variableType);
    v.Field("variableAddress", self.variableAddress);
}

void CRegister::VisitFields(FieldVisitor& v) { FieldsOf(*this, v); }

void CRegister::VisitFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

void CRegister::Store(ArchiveWriter& ar) const {
    // The order and widths here (U8, U16, I32) must match Load field for field, or every later
    // field is read shifted.
    CBase::Store(ar);
    ar.U8(doubleSize);
    ar.U8(inverse);
    ar.U8(station);
    ar.U8(area);
    ar.U16(address);
    ar.U8(registerCount);
    ar.U8(digits);
    ar.U8(decimals);
    ar.U8(entry);
    ar.U8(limitsOn);
    ar.I32(inputUpper);
    ar.I32(inputLower);
    ar.I32(engUpper);
    ar.I32(engLower);
    ar.U8(password);
    ar.U8(mode);
    ar.U8(signedValue);
    ar.U8(dataMode);
    ar.U8(subAddress);
    ar.U8(subType);
    ar.U8(variableType);
    ar.U16(variableAddress);
    SkipReserved(ar, kReservedBytes);
}

void CRegister::Load(ArchiveReader& ar) {
    CBase::Load(ar);
    doubleSize = ar.U8();
    inverse = ar.U8();
    station = ar.U8();
    area = ar.U8();
    address = ar.U16();
    registerCount = ar.U8();
    digits = ar.U8();
    decimals = ar.U8();
    entry = ar.U8();
    limitsOn = ar.U8();
    inputUpper = ar.I32();
    inputLower = ar.I32();
    engUpper = ar.I32();
    engLower = ar.I32();
    password = ar.U8();
    mode = ar.U8();
    signedValue = ar.U8();
    dataMode = ar.U8();
    subAddress = ar.U8();
    // Files of format kLastVersionWithoutVariables or older lack subType, variableType and
    // variableAddress, so those three keep the values they had before Load.
    if (ar.formatVersion() > kLastVersionWithoutVariables) {
        subType = ar.U8();
        variableType = ar.U8();
        variableAddress = ar.U16();
    }
    SkipReserved(ar, kReservedBytes);
    // The rectangle is rebuilt from the loaded position, digits, decimals, sign and size flag.
    PlaceAtPosition();
}

void CRegister::ComputeCompiledSize() {
    // Flags are taken as set or not, so the size always matches what BuildCompiled writes.
    std::uint16_t size = kBaseRecordSize;
    // With limits on and dataMode set the size is kBaseRecordSize + 16. With limits on alone it is
    // + 8, and with limits off it is the base size.
    if (limitsOn != 0) size += kLimitPairSize * (dataMode != 0 ? 2 : 1);
    compiledSize = size;
}

void CRegister::BuildCompiled(CompileContext& ctx) {
    // The limits are put in order before they are written. The size is set before
    // CBase::BuildCompiled runs, so that step sees the final compiledSize.
    if (FixInputLimits()) ctx.flags.rawDataCheck = 1;
    if (password != 0) ctx.flags.passwordInUse = true;
    ComputeCompiledSize();
    CBase::BuildCompiled(ctx);

    namespace rf = record_flags;
    // Each non-zero field sets its bit. Note that `mode` maps to kDecimal, and kDataMode shares
    // bit 2 with the function key's kInvisible.
    compiled[rf::kAt] = static_cast<std::uint8_t>(
        rf::When(inverse, rf::kInverse) | rf::When(doubleSize, rf::kDoubleSize) | rf::When(dataMode, rf::kDataMode) |
        rf::When(entry, rf::kEntry) | rf::When(signedValue, rf::kSigned) | rf::When(mode, rf::kDecimal) |
        rf::When(password, rf::kPassword) | rf::When(limitsOn, rf::kLimits));
    AddressBlock block = StandardAddressBlock(ctx.protocol, AddressOf(*this), AreaList::kWords);
    // Under named variables, the variable type and variable address take the place of the area
    // code and address in bytes 4 to 6.
    if (ctx.protocol.traits().namedVariables) {
        block.areaCode = variableType;
        block.address = variableAddress;
    }
    WriteAddressBlock(compiled, block);
    compiled[kWidthByte] = RecordWidthChars();
    compiled[kDecimalsByte] = decimals;
    // These early returns match ComputeCompiledSize. Engineering limits are written only when
    // input limits are on and dataMode is set.
    if (limitsOn == 0) return;
    // Each limit is written as its 32-bit two's-complement pattern, high byte first.
    PutU32BE(compiled, kInputUpperByte, static_cast<std::uint32_t>(inputUpper));
    PutU32BE(compiled, kInputLowerByte, static_cast<std::uint32_t>(inputLower));
    if (dataMode == 0) return;
    PutU32BE(compiled, kEngUpperByte, static_cast<std::uint32_t>(engUpper));
    PutU32BE(compiled, kEngLowerByte, static_cast<std::uint32_t>(engLower));
}

void CRegister::Place(int left, int top) {
    const int scale = doubleSize != 0 ? 2 : 1;
    // For example, 4 digits, 2 decimals, signed, double size: 6 chars x 2 x kCellWidthPixels wide,
    // by 2 x kCellHeightPixels high.
    rect = {left, top, left + CanvasWidthChars() * scale * kCellWidthPixels, top + scale * kCellHeightPixels};
}

void CRegister::PlaceReporting(int left, int top, Prompter& prompter) {
    // The warning does not stop placement; the rectangle is still set.
    if (DecimalsExceedDigits()) prompter.Message("寄存器出现错误", "", MessageIcon::Warning);
    Place(left, top);
}

int CRegister::CanvasWidthChars() const {
    int decimalPart = 0;
    // The point adds 1. When decimals equal digits, a leading zero and the point add 2.
    if (decimals > 0 && decimals < digits) decimalPart = 1;
    if (decimals > 0 && decimals == digits) decimalPart = 2;
    return digits + (signedValue != 0 ? 1 : 0) + decimalPart;
}

std::uint8_t CRegister::RecordWidthChars() const {
    int width = digits + (signedValue != 0 ? 1 : 0);
    // Unlike CanvasWidthChars, any decimals at or above digits count 2 here.
    if (decimals > 0) width += decimals >= digits ? 2 : 1;
    return static_cast<std::uint8_t>(width);
}

std::string RegisterSampleText(int digits, int decimals, bool signedValue) {
    std::string all;
    // Digits cycle 1 to 9 and then 0: 4 digits with 2 decimals, signed, gives "-12.34", and 12
    // digits give "123456789012".
    for (int i = 1; i <= digits; ++i) all += static_cast<char>('0' + i % 10);
    const std::size_t fractionLength =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(decimals, 0)), all.size());
    const std::string integerPart = all.substr(0, all.size() - fractionLength);
    std::string text;
    if (signedValue) text.push_back('-');
    text += AsPrintedNumber(integerPart);
    if (decimals > 0) {
        text.push_back('.');
        text += AsPrintedNumber(all.substr(all.size() - fractionLength));
    }
    return text;
}

std::string CRegister::SampleText() const { return RegisterSampleText(digits, decimals, signedValue != 0); }

std::uint8_t CRegister::RecordAreaCode(const ProtocolContext& ctx) const {
    // This gives the same value BuildCompiled writes to record byte 4.
    return ctx.traits().namedVariables ? variableType : AreaCode(ctx, area, AreaList::kWords);
}

bool CRegister::FixInputLimits() { return FixLimitOrder(inputUpper, inputLower, signedValue != 0); }

void CRegister::DrawDots(Painter& painter, const DrawContext& ctx, const Rect& dots) const {
    DrawPanelText(painter, ctx, {dots.left, dots.top}, SampleText(), doubleSize != 0, inverse != 0,
                  dots.right - dots.left);
}

}  // namespace kelvo
