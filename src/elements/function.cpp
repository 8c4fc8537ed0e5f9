/*
 * Implements the function key element: its stored record, its compiled panel record, its canvas
 * drawing and the rules its property page applies. The key number in `symbol` indexes the key
 * table for the panel code and name, and also picks the key glyph and the canvas pictures. A build
 * runs ComputeCompiledSize, the base build and then the action bytes. EncodeData then writes glyph
 * indices into the image's key glyph list, and Relocate later shifts them by that list's base.
 */
#include "elements/function.h"

#include <algorithm>
#include "elements/builtin_glyphs.h"
#include "elements/record_flags.h"

namespace kelvo {
namespace {

// Canvas pixels per symbol side at normal size; Place multiplies it by the double-size scale and
// by the symbol count.
constexpr int kSymbolPixels = 36;
// Compiled record length with only the key glyph; the hand adds one byte for its glyph index.
constexpr std::uint16_t kBaseSize = 17;
// Holds two per glyph, so Relocate halves it to find how many index bytes follow.
constexpr std::size_t kGlyphCountByte = 15;
constexpr std::size_t kFirstGlyphByte = 16;
// Any protocol will do for a copy: every protocol-dependent field is copied over.
constexpr int kCopyProtocol = 0;
// Key pictures start after the four lamps; three per key (dark, light, dotted).
constexpr int kFirstKeyPicture = 4;
// Four lamps, then three pictures for each of the 20 keys: 4 + 3 * 20 = 64. The hand has a normal
// and an inverse picture.
constexpr int kFirstHandPicture = 64;

struct Key {
    std::uint8_t code;
    std::string_view name;
};

// Indexed by key number, so the row order is the combo order; the codes do not follow key-number
// order.
constexpr std::array<Key, CFunction::kKeyCount> kKeys{{
    {0, "‘ESC’键"}, {4, "‘←’键"},  {6, "‘→’键"},  {2, "‘↓’键"},  {3, "‘↑’键"},   {5, "‘SET’键"}, {7, "‘ENT’键"},
    {1, "‘ALM’键"}, {10, "‘0’键"}, {13, "‘1’键"}, {12, "‘2’键"}, {11, "‘3’键"},  {18, "‘4’键"},  {19, "‘5’键"},
    {14, "‘6’键"},  {15, "‘7’键"}, {16, "‘8’键"}, {17, "‘9’键"}, {9, "‘+/-’键"}, {8, "‘CLR’键"},
}};

// Returns the index of `value`, appending it when absent, so elements with the same symbol share
// one entry. For example, with {20, 3}, value 3 gives 1, and value 7 is appended and gives 2.
std::uint8_t IndexOrAppend(std::vector<std::uint8_t>& list, std::uint8_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) return static_cast<std::uint8_t>(it - list.begin());
    list.push_back(value);
    return static_cast<std::uint8_t>(list.size() - 1);
}

// Under these protocols a set coil without named variables takes its area code from the writable
// bit list; under all others it uses the readable one.
bool CoilUsesWritableBitCodes(int protocol) {
    switch (protocol) {
        case 19:
        case 20:
        case 23:
        case 24:
        case 25:
        case 28:
        case 37: return true;
        default: return false;
    }
}

}  // namespace

std::uint8_t CFunction::KeyCode(std::uint8_t keyNumber) { return keyNumber < kKeyCount ? kKeys[keyNumber].code : 0xFF; }

std::string_view CFunction::KeyName(std::uint8_t keyNumber) {
    return keyNumber < kKeyCount ? kKeys[keyNumber].name : std::string_view{};
}

// Key number 2 by default. Where keys have no coils, the default action is a screen jump instead
// of set coil.
CFunction::CFunction(int protocol) : CLightFunc(ElementKind::Function, protocol) {
    symbol = 2;
    action = TraitsOf(protocol).keysWithoutCoils ? kScreenJump : kSetCoil;
    PlaceAtPosition();
}

CFunction::CFunction(Point canvasPoint, int protocol) : CFunction(protocol) { PlaceAtCanvasPoint(canvasPoint); }

std::unique_ptr<CBase> CFunction::Clone() const {
    auto copy = std::make_unique<CFunction>(kCopyProtocol);
    CopyCommonTo(*copy);  // the key number included: a copied key keeps its key
    copy->keyAction = keyAction;
    copy->signedValue = signedValue;
    copy->hand = hand;
    copy->invisible = invisible;
    copy->password = password;
    copy->action = action;
    copy->coilOperation = coilOperation;
    copy->jumpKind = jumpKind;
    copy->jumpScreen = jumpScreen;
    copy->setValue = setValue;
    copy->namedRegisterCode = namedRegisterCode;
    copy->namedRegisterTypeRegister = namedRegisterTypeRegister;
    copy->namedRegisterTypeCoil = namedRegisterTypeCoil;
    copy->formatSigned = formatSigned;
    return copy;
}

// Self is CFunction or const CFunction, so one list serves both VisitFields overloads. A new
// stored field belongs here as well as in Store and Load.
template <class Self, class Visitor>
void CFunction::FieldsOf(Self& self, Visitor& v) {
    self.VisitCommonFields(v);
    v.Field("hand", self.hand);
    v.Field("invisible", self.invisible);
    v.Field("password", self.password);
    v.Field("action", self.action);
    v.Field("coilOperation", self.coilOperation);
    v.Field("jumpKind", self.jumpKind);
    v.Field("jumpScreen", self.jumpScreen);
    v.Field("setValue", self.setValue);
    v.Field("keyAction", self.keyAction);
    v.Field("formatSigned", self.formatSigned);
    v.Field("subType", self.subType);
    v.Field("namedRegisterCode", self.namedRegisterCode);
    v.Field("namedRegisterTypeRegister", self.namedRegisterTypeRegister);
    v.Field("namedRegisterTypeCoil", self.namedRegisterTypeCoil);
}

void CFunction::VisitFields(FieldVisitor& v) { FieldsOf(*this, v); }

void CFunction::VisitFields(ConstFieldVisitor& v) const { FieldsOf(*this, v); }

// Fixed layout after the base record; Load reads the same fields in this order, so the two must
// change together.
void CFunction::Store(ArchiveWriter& ar) const {
    CLightFunc::Store(ar);
    ar.U8(hand);
    ar.U8(invisible);
    ar.U8(password);
    ar.U8(action);
    ar.U8(coilOperation);
    ar.U8(jumpKind);
    ar.U16(jumpScreen);
    ar.I32(setValue);
    ar.U8(keyAction);
    ar.U8(formatSigned);
    ar.U8(subType);
    ar.U16(namedRegisterCode);
    ar.U8(namedRegisterTypeRegister);
    ar.U8(namedRegisterTypeCoil);
    SkipReserved(ar, kReservedBytes);
}

void CFunction::Load(ArchiveReader& ar) {
    CLightFunc::Load(ar);
    hand = ar.U8();
    invisible = ar.U8();
    password = ar.U8();
    action = ar.U8();
    coilOperation = ar.U8();
    jumpKind = ar.U8();
    jumpScreen = ar.U16();
    setValue = ar.I32();
    keyAction = ar.U8();
    formatSigned = ar.U8();
    // Files up to version 10 have no protocol-31 fields.
    if (ar.formatVersion() > 10) {
        subType = ar.U8();
        namedRegisterCode = ar.U16();
        namedRegisterTypeRegister = ar.U8();
        namedRegisterTypeCoil = ar.U8();
    }
    SkipReserved(ar, kReservedBytes);
    PlaceAtPosition();
}

void CFunction::SetMode(int value, int which) {
    const auto v = static_cast<std::uint8_t>(value);
    switch (which) {
        case kModeAction: action = v; break;
        case kModeCoilOperation: coilOperation = v; break;
        case kModeJumpKind: jumpKind = v; break;
        default: break;
    }
}

void CFunction::Place(int left, int top) {
    // For example, hand plus double size gives 2 * 2 * 36 = 144 by 72 pixels; a plain key is 36 by
    // 36.
    const int scale = doubleSize ? 2 : 1;
    const int symbols = hand ? 2 : 1;
    rect = {left, top, left + scale * symbols * kSymbolPixels, top + scale * kSymbolPixels};
}

void CFunction::ComputeCompiledSize() { compiledSize = static_cast<std::uint16_t>(kBaseSize + (hand ? 1 : 0)); }

// Under named variables, the area code and address come from the fields ApplyNamedVariable set.
// Otherwise they come from the area list for the action. A coil address always goes through
// BitAddress.
AddressBlock CFunction::ActionAddressBlock(const ProtocolContext& ctx) const {
    AddressBlock block;
    block.station = station;
    block.registerCount = registerCount;
    block.subAddress = subAddress;
    const bool named = ctx.traits().namedVariables;
    if (action == kSetCoil) {
        if (named) {
            block.areaCode = namedRegisterTypeCoil;
        } else {
            const auto list =
                CoilUsesWritableBitCodes(ctx.protocol) ? AreaList::kWritableBits : AreaList::kReadableBits;
            block.areaCode = AreaCode(ctx, area, list);
        }
        block.address = BitAddress(ctx.protocol, address, subAddress, namedRegisterCode);
    } else {
        block.areaCode = named ? namedRegisterTypeRegister : AreaCode(ctx, area, AreaList::kWords);
        block.address = named ? namedRegisterCode : address;
    }
    return block;
}

void CFunction::BuildCompiled(CompileContext& ctx) {
    ComputeCompiledSize();
    CLightFunc::BuildCompiled(ctx);
    namespace rf = record_flags;
    compiled[rf::kAt] =
        static_cast<std::uint8_t>(rf::When(inverse, rf::kInverse) | rf::When(doubleSize, rf::kDoubleSize) |
                                  rf::When(invisible, rf::kInvisible) | rf::When(password, rf::kPassword));
    compiled[9] = KeyCode(SafeSymbol());
    switch (action) {
        case kSetCoil:
        case kSetRegister:
            WriteAddressBlock(compiled, ActionAddressBlock(ctx.protocol));
            // Operation byte: coil operations 0 to 3 become 1 to 4 (invert, 2, gives 3), and a
            // register write is 5.
            compiled[10] = action == kSetCoil ? static_cast<std::uint8_t>(coilOperation + 1) : 5;
            PutU32BE(compiled, 11, static_cast<std::uint32_t>(setValue));
            break;
        case kScreenJump:
            // The high bit marks a jump, so a time/date jump (2) gives 0x82. The screen number
            // goes big-endian into bytes 13 and 14.
            compiled[10] = static_cast<std::uint8_t>(0x80 + jumpKind);
            PutU16BE(compiled, 13, jumpScreen);
            break;
        default: break;  // no action
    }
    compiled[kGlyphCountByte] = static_cast<std::uint8_t>(2 * (hand ? 2 : 1));
    if (password) ctx.flags.passwordInUse = true;
}

// Hand first, then the key, the same order DrawDots uses. An index is written only while it falls
// inside the record, but the symbol still joins the list.
void CFunction::EncodeData(ImageTables& tables) {
    std::size_t at = kFirstGlyphByte;
    auto put = [&](std::uint8_t symbolNumber) {
        const std::uint8_t index = IndexOrAppend(tables.keySymbols, symbolNumber);
        if (at < compiled.size()) compiled[at] = index;
        ++at;
    };
    if (hand) put(kHandSymbol);
    put(SafeSymbol());
}

std::vector<StoredValueNote> CFunction::UnusualValues() const {
    if (symbol < kKeyCount) return {};
    return {{"symbol", "键号", symbol, kKeyCount, StoredValueNote::Effect::RefusedAtCompile}};
}

void CFunction::Relocate(RelocationBases& bases) {
    if (compiled.size() <= kGlyphCountByte) return;
    const std::size_t glyphs = compiled[kGlyphCountByte] / 2;
    // For example, a count byte of 4 means two glyphs, bytes 16 and 17, each raised by
    // keyGlyphBase. The end never passes the record size.
    const std::size_t end = std::min(compiled.size(), kFirstGlyphByte + glyphs);
    for (std::size_t i = kFirstGlyphByte; i < end; ++i) {
        compiled[i] = static_cast<std::uint8_t>(compiled[i] + bases.keyGlyphBase);
    }
}

std::int32_t CFunction::KeyPictureId() const {
    // For example, key 5 starts at 4 + 15 = 19: 19 is normal, 20 inverse and 21 invisible.
    // Invisible wins over inverse.
    const int first = kFirstKeyPicture + 3 * SafeSymbol();
    const int index = invisible ? first + 2 : first + (inverse ? 1 : 0);
    return pictureIds[static_cast<std::size_t>(index)];
}

std::int32_t CFunction::HandPictureId() const {
    return pictureIds[static_cast<std::size_t>(kFirstHandPicture + (inverse ? 1 : 0))];
}

int CFunction::ValueBits(const ProtocolContext& ctx) const {
    if (ctx.traits().namedVariables) return 16;
    // setValue holds 32 bits; a wider register takes only those.
    return std::min(32, 8 * (AreaCode(ctx, area, AreaList::kWords) & 0x0F));
}

CLightFunc::Range CFunction::SetValueRange(const ProtocolContext& ctx) const {
    const int bits = ValueBits(ctx);
    if (bits == 0) return {0, 0};
    // Format code 1 is signed, so 16 bits give -32768 to 32767. Otherwise 16 bits give 0 to 65535,
    // and 32 bits give 0 to 4294967295.
    const bool isSigned = DataFormatCode(ctx, keyAction) == 1;
    if (isSigned) return {-(std::int64_t{1} << (bits - 1)), (std::int64_t{1} << (bits - 1)) - 1};
    return {0, (std::int64_t{1} << bits) - 1};
}

std::int32_t CFunction::ClampSetValue(std::int64_t entered, const ProtocolContext& ctx) const {
    const Range range = SetValueRange(ctx);
    // For example, with unsigned 32 bits, entering 4294967295 stores -1; a signed 16-bit range
    // turns 40000 into 32767.
    const std::int64_t v = std::clamp(entered, range.min, range.max);
    // Unsigned 32-bit values keep their bit pattern.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

void CFunction::ApplyNumberFormat(std::uint8_t formatIndex) {
    // keyAction doubles as the number format index: 1 means hex and 2 means signed. signedValue
    // mirrors formatSigned.
    keyAction = formatIndex;
    formatSigned = formatIndex == 2 ? 1 : 0;
    formatHex = formatIndex == 1 ? 1 : 0;
    signedValue = formatSigned;
}

void CFunction::ApplyInvisible() {
    if (!invisible) return;
    hand = 0;
    inverse = 0;
    doubleSize = 0;
}

void CFunction::ApplyProtocolRestrictions(int protocol) {
    if (!TraitsOf(protocol).keysWithoutCoils) return;
    // Only set coil is taken away; set register stays reachable.
    if (action == kSetCoil) action = kScreenJump;
    // The coil operation becomes 4 whatever the action, and a time/date jump becomes a plain
    // screen jump.
    coilOperation = 4;
    if (jumpKind == kJumpToTimeDate) jumpKind = kJumpToScreen;
}

void CFunction::ApplyNamedVariable(const ProtocolContext& ctx) {
    if (!ctx.traits().namedVariables) return;
    std::uint8_t selector = 0;
    if (action == kSetCoil) {
        selector = AreaList::kWritableBits;
        namedRegisterTypeCoil = NamedVariableType(ctx, area, subType, selector);
    } else if (action == kSetRegister) {
        selector = AreaList::kWordsB;
        namedRegisterTypeRegister = NamedVariableType(ctx, area, subType, selector);
    } else {
        return;
    }
    // Here subAddress takes the variable number, and namedRegisterCode takes the module address
    // built from `address`, so `address` must already hold its final value.
    subAddress = NamedVariableNumber(ctx, area, subType, selector);
    namedRegisterCode = ModuleAddress(ModuleName(ctx, area, selector), address);
}

void CFunction::DrawDots(Painter& painter, const DrawContext&, const Rect& dots) const {
    if (invisible) {
        DrawBox(painter, dots, kDotOn, PenStyle::Dotted);
        return;
    }
    const int scale = doubleSize ? 2 : 1;
    const Color dot = inverse ? kDotOff : kDotOn;
    const Color ground = inverse ? kDotOn : kDotOff;
    Point at{dots.left, dots.top};
    if (hand) {
        painter.Glyph(at, {KeyGlyph(kHandSymbol), 16}, scale, dot, ground);
        // The key glyph sits one 16-dot symbol to the right of the hand, or 32 dots when doubled.
        at.x += 16 * scale;
    }
    painter.Glyph(at, {KeyGlyph(SafeSymbol()), 16}, scale, dot, ground);
}

}  // namespace kelvo
