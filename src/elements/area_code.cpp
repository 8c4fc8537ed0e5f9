// Area names to the one-byte area codes of the image: AreaCode, WritableBitAreaCode, DataFormatCode.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "elements/plc_address.h"

namespace kelvo {
namespace {

// How one area name becomes its code under a protocol and list selector.
using CodeRule = std::uint8_t (*)(int protocol, std::uint8_t selector);

// Pairs an area name with the function that gives its code; entries are scanned in order by
// AreaCodeOfName.
struct AreaRule {
    std::string_view name;
    CodeRule code;
};

// The code is the same under every protocol and list.
template <std::uint8_t Code>
constexpr std::uint8_t Fixed(int, std::uint8_t) {
    return Code;
}

// The word list is the one selector that changes codes; bit lists all count as the other case.
constexpr bool Sel1(std::uint8_t selector) { return selector == AreaList::kWords; }

constexpr std::uint8_t CodeY(int p, std::uint8_t) { return (p == 28 || p == 35) ? 0x20 : 0x00; }

// Example: "M" under protocol 26 gives 0x40, and under any protocol not listed gives 0x00.
constexpr std::uint8_t CodeM(int p, std::uint8_t) {
    switch (p) {
        case 20:
        case 23: return 0x20;
        case 26: return 0x40;
        case 28: return 0x30;
        case 29:
        case 30:
        case 32:
        case 35:
        case 36: return 0x10;
        default: return 0x00;
    }
}

// Any protocol not listed gets 0x02.
constexpr std::uint8_t CodeR(int p, std::uint8_t) {
    switch (p) {
        case 6: return 0x00;
        case 17: return 0x04;
        case 24:
        case 37: return 0x10;
        case 26: return 0x20;
        default: return 0x02;
    }
}

// Shared by "B" and "VB": 0x00 only under protocol 43.
constexpr std::uint8_t CodeB(int p, std::uint8_t) { return p == 43 ? 0x00 : 0x01; }

// Shared by "W" and "VW". Protocol 27 gives 0xA2 from the word list and 0x30 from a bit list.
constexpr std::uint8_t CodeW(int p, std::uint8_t s) {
    if (p == 27) return Sel1(s) ? 0xA2 : 0x30;
    if (p == 29 || p == 30) return 0xC2;
    return 0x02;
}

// 0xB2 under protocols 24 and 37, else 0x02.
constexpr std::uint8_t CodeDM(int p, std::uint8_t) { return (p == 24 || p == 37) ? 0xB2 : 0x02; }

// Any protocol not listed gets 0x04. Protocol 27 alone also depends on the list.
constexpr std::uint8_t CodeD(int p, std::uint8_t s) {
    switch (p) {
        case 4:
        case 11:
        case 12:
        case 13:
        case 18:
        case 38:
        case 39:
        case 42:
        case 45:
        case 46: return 0x02;
        case 10: return 0x12;
        case 20:
        case 23: return 0x82;
        case 27: return Sel1(s) ? 0x82 : 0x10;
        case 28: return 0x22;
        case 36: return 0xC2;
        default: return 0x04;
    }
}

// Outside protocol 27, the word list gives 0x02 and a bit list gives 0x50.
constexpr std::uint8_t CodeT(int p, std::uint8_t s) {
    if (p == 27) return Sel1(s) ? 0xD2 : 0x60;
    return Sel1(s) ? 0x02 : 0x50;
}

// Outside protocol 27, the word list gives 0xC2 and a bit list gives 0x60.
constexpr std::uint8_t CodeC(int p, std::uint8_t s) {
    if (p == 27) return Sel1(s) ? 0xE2 : 0x70;
    return Sel1(s) ? 0xC2 : 0x60;
}

// 0x80 under protocol 35, else 0x10.
constexpr std::uint8_t CodeX(int p, std::uint8_t) { return p == 35 ? 0x80 : 0x10; }

// Protocol 14 tests the selector for any non-zero value, not just the word list. The others ignore
// the selector.
constexpr std::uint8_t CodeMW(int p, std::uint8_t s) {
    if (p == 14) return s != 0 ? 0x02 : 0x00;
    return (p == 8 || p == 22) ? 0x02 : 0x00;
}

// 0x02 under protocol 6, else 0x00.
constexpr std::uint8_t CodeDT(int p, std::uint8_t) { return p == 6 ? 0x02 : 0x00; }

// A name that only protocol 27 (Omron CP1H) knows: one code for selector 1, another otherwise.
template <std::uint8_t Words, std::uint8_t Bits>
constexpr std::uint8_t Only27(int p, std::uint8_t s) {
    // Other protocols get 0x00, the same code as a name not in the table.
    if (p != 27) return 0x00;
    return Sel1(s) ? Words : Bits;
}

// Gives the code under protocol 26 only, else 0x00.
template <std::uint8_t Code>
constexpr std::uint8_t Only26(int p, std::uint8_t) {
    return p == 26 ? Code : 0x00;
}

// Gives the code under protocols 29 and 30 only, else 0x00.
template <std::uint8_t Code>
constexpr std::uint8_t Only29And30(int p, std::uint8_t) {
    return (p == 29 || p == 30) ? Code : 0x00;
}

// 0xC2 under protocol 35, else 0xB2.
constexpr std::uint8_t CodeV(int p, std::uint8_t) { return p == 35 ? 0xC2 : 0xB2; }

// Area name -> code rule; the first entry whose name matches decides.
constexpr std::array kAreaRules = {
    AreaRule{"0x", Fixed<0x00>},
    AreaRule{"IR", Fixed<0x00>},
    AreaRule{"F", Fixed<0x00>},
    AreaRule{"MX", Fixed<0x00>},
    AreaRule{"Int", Fixed<0x02>},
    AreaRule{"Float", Fixed<0x14>},
    AreaRule{"ALM", Fixed<0x12>},
    AreaRule{"Y", CodeY},
    AreaRule{"M", CodeM},
    AreaRule{"R", CodeR},
    AreaRule{"1x", Fixed<0x80>},
    AreaRule{"3x", Fixed<0x82>},
    AreaRule{"4x", Fixed<0x02>},
    AreaRule{"5x", Fixed<0x42>},
    AreaRule{"6x", Fixed<0x22>},
    AreaRule{"B", CodeB},
    AreaRule{"VB", CodeB},
    AreaRule{"W", CodeW},
    AreaRule{"VW", CodeW},
    AreaRule{"DM", CodeDM},
    AreaRule{"VD", Fixed<0x04>},
    AreaRule{"D", CodeD},
    AreaRule{"SD", Fixed<0x92>},
    AreaRule{"Z", Fixed<0xA2>},
    AreaRule{"T", CodeT},
    AreaRule{"C", CodeC},
    AreaRule{"C_double", Fixed<0xD2>},
    AreaRule{"CTH", Fixed<0x32>},
    AreaRule{"CTC", Fixed<0x42>},
    AreaRule{"X", CodeX},
    AreaRule{"SM", Fixed<0x30>},
    AreaRule{"S", Fixed<0x40>},
    AreaRule{"MW", CodeMW},
    AreaRule{"DT", CodeDT},
    AreaRule{"TM", Fixed<0xC2>},
    AreaRule{"H", Only27<0x92, 0x20>},
    AreaRule{"CIO", Only27<0xB2, 0x40>},
    AreaRule{"A", Only27<0xC2, 0x50>},
    AreaRule{"WM", Only26<0xC2>},
    AreaRule{"WR", Only26<0xA2>},
    AreaRule{"Q", Only29And30<0x20>},
    AreaRule{"I", Only29And30<0x80>},
    AreaRule{"AIW", Only29And30<0xA2>},
    AreaRule{"AQW", Only29And30<0xB2>},
    AreaRule{"V", CodeV},
    AreaRule{"B3", Fixed<0x30>},
    AreaRule{"B9", Fixed<0x90>},
    AreaRule{"B10", Fixed<0xA0>},
    AreaRule{"B11", Fixed<0xB0>},
    AreaRule{"B12", Fixed<0xC0>},
    AreaRule{"B13", Fixed<0xD0>},
    AreaRule{"N7", Fixed<0x42>},
    AreaRule{"N9", Fixed<0x62>},
    AreaRule{"N10", Fixed<0xA2>},
    AreaRule{"N11", Fixed<0xB2>},
    AreaRule{"N12", Fixed<0xC2>},
    AreaRule{"N13", Fixed<0xD2>},
    AreaRule{"N14", Fixed<0xE2>},
    AreaRule{"N15", Fixed<0xF2>},
    AreaRule{"AI", Fixed<0xA2>},
    AreaRule{"AQ", Fixed<0xB2>},
};

// Gives the code under protocol 28 only, else 0x00.
constexpr std::uint8_t Only28(int p, std::uint8_t code) { return p == 28 ? code : 0x00; }

// The alarm list's own codes for the writable bit areas.
std::uint8_t WritableBitCode(int p, std::string_view name) {
    // These codes are separate from kAreaRules: "X" under protocol 28 gives 0x12 here, while the
    // table gives 0x10.
    if (name == "X") return Only28(p, 0x12);
    if (name == "Y") return Only28(p, 0x22);
    if (name == "M") {
        if (p == 28) return 0x32;
        return (p == 29 || p == 30 || p == 35 || p == 36) ? 0x12 : 0x00;
    }
    if (name == "S") return Only28(p, 0x42);
    if (name == "T") return Only28(p, 0x52);
    if (name == "C") return Only28(p, 0x62);
    if (name == "Q") return (p == 29 || p == 30) ? 0x22 : 0x00;
    return 0x00;
}

// The word and writable-bit selectors pick their own lists. Every other selector value, readable
// bits included, reads the light bit areas.
const std::vector<std::string>& AreaNames(const ProtocolProfile& profile, std::uint8_t selector) {
    switch (selector) {
        case AreaList::kWords: return profile.wordAreas;
        case AreaList::kWritableBits: return profile.keyBitAreas;
        default: return profile.lightBitAreas;
    }
}

}  // namespace

// Linear search, where the first matching name decides. A name not in the table gives 0, which a
// rule can also return.
std::uint8_t AreaCodeOfName(int protocol, std::string_view name, std::uint8_t listSelector) {
    for (const AreaRule& rule : kAreaRules) {
        if (rule.name == name) return rule.code(protocol, listSelector);
    }
    return 0;
}

// An index that names no area gives code 0 without consulting the table.
std::uint8_t AreaCode(const ProtocolContext& ctx, std::uint8_t areaIndex, std::uint8_t listSelector) {
    const std::string_view name = AreaNameAt(AreaNames(ctx.profile, listSelector), areaIndex);
    return name.empty() ? 0 : AreaCodeOfName(ctx.protocol, name, listSelector);
}

// The low nibble of the first word area's code is returned. Example: "D" gives 0x02 and so 2 under
// protocol 4, but 0x04 and so 4 under a protocol not listed in CodeD.
unsigned FirstWordAreaBytes(int protocol) {
    const std::string_view name = FirstWordArea(protocol);
    return name.empty() ? 0u : AreaCodeOfName(protocol, name, AreaList::kWords) & 0x0Fu;
}

// Reads the key bit list and uses WritableBitCode rather than kAreaRules, so the same name can
// code differently here.
std::uint8_t WritableBitAreaCode(const ProtocolContext& ctx, std::uint8_t areaIndex) {
    const std::string_view name = AreaNameAt(ctx.profile.keyBitAreas, areaIndex);
    return name.empty() ? 0 : WritableBitCode(ctx.protocol, name);
}

// Hex gives 0 and signed gives 1. Any other name, including an index past the list, gives 2.
std::uint8_t DataFormatCode(const ProtocolContext& ctx, std::uint8_t index) {
    const std::string_view name = AreaNameAt(ctx.profile.numberFormats, index);
    if (name == kNumberFormatHex) return 0;
    if (name == kNumberFormatSigned) return 1;
    return 2;
}

}  // namespace kelvo
