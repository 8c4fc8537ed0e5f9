// The compiled alarm list: header with the first coil's address, one record per text.
#include <algorithm>
#include <span>

#include "elements/alarm_list.h"
#include "elements/plc_address.h"
#include "elements/text_encoder.h"
#include "support/gbk.h"

namespace kelvo {
namespace {

// Header byte positions: byte 0 holds the text count and byte 1 a format flag set to 1. Bytes 3 to
// 9 hold the coil address, and byte 2 is never written, so it stays zero. Three-byte entries
// follow from byte kHeaderFixedSize.
constexpr std::size_t kCountByte = 0;
constexpr std::size_t kFormatByte = 1;
constexpr std::size_t kStationByte = 3;
constexpr std::size_t kAreaCodeByte = 4;
constexpr std::size_t kAddressHighByte = 5;
constexpr std::size_t kAddressLowByte = 6;
constexpr std::size_t kAreaModeByte = 7;
constexpr std::size_t kBitNumberByte = 8;
constexpr std::size_t kSubAddressByte = 9;

// Keeps only the low 8 bits, so 0x1234 gives 0x34. A shifted address that no longer fits a byte is
// truncated the same way.
std::uint8_t Low(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// Modbus extended addresses its register areas (indices 1 and 2) two coils per step.
bool PairedCoils(int protocol, std::uint8_t area) {
    return TraitsOf(protocol).modbusExtend && (area == 1 || area == 2);
}

bool CountsFromOne(int protocol) { return TraitsOf(protocol).coilsFromOne; }

// Gives header byte 4. Most protocols take the code of the readable bit list, with the exceptions
// below. Under protocol 20 the code is raised by 2, so a list code of 0x20 gives 0x22.
std::uint8_t AlarmAreaCode(const ProtocolContext& ctx, std::uint8_t area) {
    const int p = ctx.protocol;
    if (p == 20) return Low(AreaCode(ctx, area, AreaList::kReadableBits) + 2);
    if (TraitsOf(p).modbusExtend) {
        if (area == 1) return 0x32;
        if (area == 2) return 0x12;
        return AreaCode(ctx, area, AreaList::kReadableBits);
    }
    if (IsOneOf(p, {23, 24, 37})) return AreaCode(ctx, area, AreaList::kWritableBits);
    // Protocol 26 offers two alarm areas; a larger index (from a file) is taken as the last one.
    if (p == 26) return area == 0 ? 0xB2 : 0xD2;
    if (p == 27) {
        // area + 1 is computed as int, so index 255 gives 256 and is clamped back to 255 before
        // narrowing. The code then comes from the word list, one entry further on.
        const auto next = static_cast<std::uint8_t>(std::min(area + 1, 0xFF));
        return AreaCode(ctx, next, AreaList::kWords);
    }
    if (IsOneOf(p, {28, 29, 30, 35, 36})) return WritableBitAreaCode(ctx, area);
    if (p == 44) return 4;
    return AreaCode(ctx, area, AreaList::kReadableBits);
}

// Protocols not listed here fall back to the low nibble of the area code already chosen, so 0x32
// gives mode 2. CoilAddress therefore has to set areaCode before calling this.
std::uint8_t AreaMode(int p, std::uint8_t areaCode) {
    if (IsOneOf(p, {2, 4, 36, 38, 39, 45, 46})) return 1;
    if (IsOneOf(p, {3, 8, 10, 13, 16, 17, 19, 21, 25, 34})) return 4;
    if (IsOneOf(p, {5, 6, 7, 11, 12, 14, 15, 18, 20, 22, 23, 26, 27, 28, 29, 30, 32, 35})) return 2;
    if (IsOneOf(p, {24, 37, 41})) return 0;
    return areaCode & 0x0F;
}

// By default the address is split into its high and low bytes. The listed protocols address whole
// words instead: protocol 3 with address 100 gives high 100>>13 = 0 and low 100>>5 = 3, and the
// bit within the word comes from BitNumber. With paired coils, address 5 gives fromOne 4 and
// register 4/2 = 2.
void SetAddressBytes(AlarmCoilAddress& out, int p, std::uint8_t area, int a, int fromOne) {
    int high = a >> 8;
    int low = a;
    if (IsOneOf(p, {3, 8, 10, 13, 16, 17, 34})) {
        high = a >> 13;
        low = a >> 5;
    } else if (IsOneOf(p, {4, 38, 39, 45, 46})) {
        high = a >> 11;
        low = a >> 3;
    } else if (IsOneOf(p, {7, 20, 23, 26, 28})) {
        high = a >> 12;
        low = a >> 4;
    } else if (PairedCoils(p, area)) {
        high = (fromOne / 2) >> 8;
        low = fromOne / 2;
    } else if (CountsFromOne(p)) {
        high = fromOne >> 13;
        low = fromOne >> 5;
    } else if (IsOneOf(p, {29, 30})) {
        high = a >> 9;
        low = a >> 1;
    }
    out.addressHigh = Low(high);
    out.addressLow = Low(low);
}

// For word-addressed protocols this is the bit inside the word: protocol 3 with address 100 gives
// 100 & 0x1F = 4. Protocols not listed use the user's offset.
std::uint8_t BitNumber(int p, int a, std::uint8_t offset) {
    if (IsOneOf(p, {3, 8, 13, 16, 34})) return Low(a & 0x1F);
    if (IsOneOf(p, {7, 20, 23})) return Low(a & 0x0F);
    if (IsOneOf(p, {24, 29, 30, 35, 36, 37})) return 0;
    return offset;
}

// Protocols that match no rule get the sub-type. With paired coils the odd coil of a pair adds 16:
// fromOne 5 with offset 2 gives 1*16 + 2 = 18.
std::uint8_t SubAddress(int p, std::uint8_t area, int a, int fromOne, std::uint8_t offset, std::uint8_t subType) {
    if (IsOneOf(p, {2, 5, 6, 11, 12, 14, 15, 18, 22, 27, 32, 36})) return offset;
    if (IsOneOf(p, {3, 7, 8, 13, 16, 24, 34, 35, 37})) return 0;
    if (IsOneOf(p, {4, 38, 39, 45, 46})) return Low(a & 7);
    if (IsOneOf(p, {10, 17})) return Low(a & 0x1F);
    if (PairedCoils(p, area)) return Low((fromOne % 2) * 16 + offset);
    if (CountsFromOne(p)) return Low(fromOne & 0x1F);
    if (IsOneOf(p, {20, 23, 26, 28})) return Low(a & 0x0F);
    if (IsOneOf(p, {29, 30})) return Low((a & 1) * 8 + offset);
    return subType;
}

}  // namespace

AlarmCoilAddress CAlarmList::CoilAddress(const ProtocolContext& ctx) const {
    const int p = ctx.protocol;
    const int a = address;
    // Coil 0 does not exist where coils count from 1; it is taken as the first coil instead of
    // wrapping round to the top of the area.
    const int fromOne = std::max(a - 1, 0);
    AlarmCoilAddress out;
    out.station = station;
    out.areaCode = AlarmAreaCode(ctx, areaIndex);
    SetAddressBytes(out, p, areaIndex, a, fromOne);
    out.areaMode = AreaMode(p, out.areaCode);
    out.bitNumber = BitNumber(p, a, offset);
    out.subAddress = SubAddress(p, areaIndex, a, fromOne, offset, subType);
    return out;
}

// FreeCompiled runs first so recordSizes does not grow on a second compile. Only the first
// kMaxTexts texts go in, because the count must fit byte 0.
void CAlarmList::Compile(const ProtocolContext& ctx, ImageTables& tables) {
    FreeCompiled();
    if (!HasTexts()) return;
    const std::size_t n = std::min(texts.size(), kMaxTexts);

    header.assign(kHeaderFixedSize + kHeaderEntrySize * n, 0);
    header[kCountByte] = static_cast<std::uint8_t>(n);
    header[kFormatByte] = 1;
    const AlarmCoilAddress coil = CoilAddress(ctx);
    header[kStationByte] = coil.station;
    header[kAreaCodeByte] = coil.areaCode;
    header[kAddressHighByte] = coil.addressHigh;
    header[kAddressLowByte] = coil.addressLow;
    header[kAreaModeByte] = coil.areaMode;
    header[kBitNumberByte] = coil.bitNumber;
    header[kSubAddressByte] = coil.subAddress;
    // Each entry's first byte is the text's index. Its other two bytes stay zero until
    // AssignOffsets writes the record offset there.
    for (std::size_t i = 0; i < n; ++i) header[kHeaderFixedSize + kHeaderEntrySize * i] = static_cast<std::uint8_t>(i);

    std::size_t total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Record size is the 18-byte prefix plus the text after cutting to kMaxTextBytes. The
        // second loop cuts the same way, so the sizes and the written records agree.
        recordSizes.push_back(kTextRecordPrefix + CutGbkText(texts[i], kMaxTextBytes).size());
        total += recordSizes.back();
    }
    textBlock.assign(total, 0);
    std::size_t at = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view text = CutGbkText(texts[i], kMaxTextBytes);
        // Only the first prefix byte is written, with the text length; the remaining prefix bytes
        // stay zero.
        textBlock[at] = static_cast<std::uint8_t>(text.size());
        // Glyph references are encoded with base 0; Relocate adds the real glyph base afterwards.
        EncodeText(tables, std::span(textBlock).subspan(at + kTextRecordPrefix, text.size()), text, 0, 0);
        at += recordSizes[i];
    }
}

// Steps through textBlock by recordSizes, so it only works on what Compile just built. It does
// nothing once FreeCompiled has run.
void CAlarmList::Relocate(const RelocationBases& bases) {
    std::size_t at = 0;
    for (const std::size_t size : recordSizes) {
        const std::size_t length = size - kTextRecordPrefix;
        RelocateText(std::span(textBlock).subspan(at + kTextRecordPrefix, length), bases.glyphBase, length);
        at += size;
    }
}

// Example: with start 1000 and two texts, the header is 10 + 2*3 = 16 bytes. The first record
// lands at 1016 and the second at 1016 plus the first record's size. Each offset goes big-endian
// into bytes 1 and 2 of its entry.
void CAlarmList::AssignOffsets(std::size_t start) {
    std::size_t running = start + header.size();
    for (std::size_t i = 0; i < recordSizes.size(); ++i) {
        // Offsets are 15-bit in any image the builder accepts; a longer one is refused there.
        PutU16BE(header, kHeaderFixedSize + kHeaderEntrySize * i + 1, static_cast<std::uint16_t>(running));
        running += recordSizes[i];
    }
}

// The offsets from AssignOffsets only hold if the image is exactly `start` bytes long when this
// appends.
void CAlarmList::AppendCompiled(Bytes& image) const {
    image.insert(image.end(), header.begin(), header.end());
    image.insert(image.end(), textBlock.begin(), textBlock.end());
}

void CAlarmList::FreeCompiled() {
    recordSizes.clear();
    header.clear();
    textBlock.clear();
}

}  // namespace kelvo
