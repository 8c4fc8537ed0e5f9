// The old element records of fixed length: text, register, light, function key, bar, trend.
#include "elements/function.h"
#include "elements/geometry.h"
#include "project/old_import_elements.h"
#include "project/old_import_header.h"

namespace kelvo {
namespace {

constexpr std::size_t kDoubleSize = 8;
constexpr std::size_t kInverse = 9;
constexpr std::size_t kOldTextCapacity = 24;
// Reserved bytes after the last converted field; the version-1 reader takes the first of them
// as the fields version 1 does not carry.
constexpr int kTextTail = 50;
constexpr int kLightTail = 50;
constexpr int kWideTail = 100;  // register, function key, bar, trend

// An upper limit that is not above the lower one becomes lower + 1, compared as the value's
// signedness says (a signed lower limit of -100 lies below an upper limit of 100).
std::int32_t UpperAboveLower(std::uint32_t upper, std::uint32_t lower, bool signedValue) {
    const bool notAbove =
        signedValue ? static_cast<std::int32_t>(lower) >= static_cast<std::int32_t>(upper) : lower >= upper;
    return static_cast<std::int32_t>(notAbove ? lower + 1 : upper);
}

// The old editor numbered the keys in another order.
std::uint8_t NewKeyNumber(std::uint8_t old) {
    switch (old) {
        case 1: return 7;
        case 2: return 4;
        case 4: return 2;
        case 5: return 1;
        case 6: return 5;
        case 7: return 6;
        case 8: return 19;
        case 9: return 18;
        default: return old >= 10 && old <= 19 ? static_cast<std::uint8_t>(old - 2) : old;
    }
}

// The old direction codes had left and right the other way round.
std::uint8_t NewDirection(std::uint8_t old) {
    if (old == 2) return 3;
    if (old == 3) return 2;
    return old;
}

// Fields 1 to 10 shared by bars and trends.
void WriteGraphCommon(const OldRecord& r, std::uint8_t protocol, ArchiveWriter& ar) {
    ar.U8(static_cast<std::uint8_t>(PixelsToDots(r.U8(32))));  // width
    ar.U8(static_cast<std::uint8_t>(PixelsToDots(r.U8(36))));  // height
    ar.U8(r.U8(30));                                           // mode
    const std::uint8_t signedValue = InvertedFlag(r.U8(31));
    ar.U8(signedValue);
    const std::uint32_t zeroScale = r.U32(40);
    ar.I32(UpperAboveLower(r.U32(44), zeroScale, signedValue != 0));
    ar.I32(static_cast<std::int32_t>(zeroScale));
    ar.U8(ConvertStation(protocol, r.U8(14)));
    ar.U8(ConvertWordArea(protocol, r.U8(18)));
    ar.U16(ConvertControlAddress(protocol, r.U32(22)));
    ar.U8(r.U8(26));  // register count
}

}  // namespace

void ConvertTextRecord(const OldRecord& r, OldConversion& c, ArchiveWriter& ar) {
    ar.U8(r.U8(kDoubleSize));
    ar.U8(r.U8(kInverse));
    ar.String(SlotTextNotingCut(r, 14, kOldTextCapacity, {OldTextField::Text}, c.changes));
    ar.Zeros(kTextTail);
}

void ConvertRegisterRecord(const OldRecord& r, OldConversion& c, ArchiveWriter& ar) {
    const std::uint8_t protocol = c.protocol;
    ar.U8(r.U8(kDoubleSize));
    ar.U8(r.U8(kInverse));
    ar.U8(ConvertStation(protocol, r.U32(14)));
    ar.U8(ConvertWordArea(protocol, r.U32(18)));
    ar.U16(ConvertControlAddress(protocol, r.U32(22)));
    ar.U8(static_cast<std::uint8_t>(r.U32(26)));  // register count
    ar.U8(static_cast<std::uint8_t>(r.U32(30)));  // digits
    ar.U8(static_cast<std::uint8_t>(r.U32(34)));  // decimals
    ar.U8(r.U8(40));                              // entry
    ar.U8(r.U8(42));                              // limits on
    const std::uint8_t signedValue = InvertedFlag(r.U8(39));
    const std::uint32_t inputLower = r.U32(47);
    ar.I32(UpperAboveLower(r.U32(43), inputLower, signedValue != 0));
    ar.I32(static_cast<std::int32_t>(inputLower));
    ar.I32(1);        // engineering upper
    ar.I32(0);        // engineering lower
    ar.U8(r.U8(41));  // password
    ar.U8(r.U8(38));  // mode
    ar.U8(signedValue);
    ar.U8(0);  // raw data
    ar.Zeros(kWideTail);
}

void ConvertLightRecord(const OldRecord& r, OldConversion& c, ArchiveWriter& ar) {
    const std::uint8_t protocol = c.protocol;
    const std::uint8_t symbol = r.U8(14);  // a shape past square is kept; it is drawn as square
    const std::uint32_t coil = r.U32(26);
    ar.U8(r.U8(kDoubleSize));
    ar.U8(InvertedFlag(r.U8(30)));  // logic
    ar.U8(ConvertCoilBit(protocol, coil));
    ar.U8(symbol);
    ar.U8(ConvertStation(protocol, r.U8(18)));
    ar.U8(r.U8(22));  // area
    ar.U16(ConvertCoilAddress(protocol, coil));
    ar.U8(0);  // bit offset
    ar.Zeros(kLightTail);
}

void ConvertFunctionRecord(const OldRecord& r, OldConversion& c, ArchiveWriter& ar) {
    const std::uint8_t protocol = c.protocol;
    const std::uint8_t key = NewKeyNumber(r.U8(14));
    if (key >= CFunction::kKeyCount) {
        c.changes.push_back(OldImportNote::KeyNumberKept(key));
    }
    const std::uint32_t coil = r.U32(30);
    ar.U8(r.U8(kDoubleSize));
    ar.U8(r.U8(kInverse));
    ar.U8(ConvertCoilBit(protocol, coil));
    ar.U8(key);
    ar.U8(ConvertStation(protocol, r.U8(22)));
    ar.U8(r.U8(26));  // area
    ar.U16(ConvertCoilAddress(protocol, coil));
    ar.U8(r.U8(19));    // hand
    ar.U8(r.U8(18));    // invisible
    ar.U8(r.U8(20));    // password
    ar.U8(r.U8(21));    // action
    ar.U8(r.U8(34));    // coil operation
    ar.U8(r.U8(35));    // jump kind
    ar.U16(r.U16(36));  // jump screen
    ar.I32(0);          // set value
    ar.Zeros(kWideTail);
}

void ConvertBarRecord(const OldRecord& r, OldConversion& c, ArchiveWriter& ar) {
    const std::uint8_t direction = NewDirection(r.U8(48));
    WriteGraphCommon(r, c.protocol, ar);
    ar.U8(direction);
    ar.Zeros(kWideTail);
}

void ConvertTrendRecord(const OldRecord& r, OldConversion& c, ArchiveWriter& ar) {
    WriteGraphCommon(r, c.protocol, ar);
    ar.U16(static_cast<std::uint16_t>(r.U32(52)));  // sample interval
    ar.U8(r.U8(48));                                // sample points
    ar.Zeros(kWideTail);
}

}  // namespace kelvo
