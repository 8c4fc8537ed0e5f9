/*
 * Tests the PLC address helpers. AreaCode picks an area name by selector and index and turns it
 * into a code byte that depends on the protocol. Alongside it come the writable-bit and
 * data-format lookups, protocol 31's named variables and modules, and the address block that fills
 * bytes 3 to 8 of a compiled record. Shared edge rules are pinned down: an index past the end
 * takes the last entry, an empty list gives 0, and unknown names compare exactly and give 0.
 */
#include "elements/plc_address.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "elements/base.h"
#include "protocols/protocol_profile.h"

// Rows of hand-aligned tables keep their layout.
// clang-format off

namespace kelvo {
namespace {

// Builds the profile the way the light tests do, with 1 as the third argument.
ProtocolProfile ProfileOf(int protocol) {
    ProtocolProfile p;
    ApplyProtocolProfile(p, protocol, 1);
    return p;
}

// A profile whose every area list holds just `name`, to look one name up under any selector.
ProtocolProfile OneNameProfile(const std::string& name) {
    ProtocolProfile p;
    // The chained assignment gives all four lists the same single name, so every selector reads
    // that name at index 0.
    p.keyBitAreas = p.lightBitAreas = p.alarmBitAreas = p.wordAreas = {name};
    return p;
}

struct AreaCase {
    int protocol;
    const char* name;
    std::uint8_t selector;
    std::uint8_t code;
};

TEST(AreaCodeTest, NameProtocolAndSelectorDecideTheCode) {
    // Codes ending in 2 or 4 are word areas of that many bytes, 0 marks a bit area and 1 a byte
    // area. So one name can give a word code under selector 1 and a bit code under others, e.g.
    // "T" under 27 gives 0xD2 or 0x60.
    const AreaCase cases[] = {
        // Names with one code everywhere.
        {3, "0x", 0, 0x00}, {5, "IR", 0, 0x00}, {17, "F", 2, 0x00}, {22, "MX", 0, 0x00},
        {44, "Int", 1, 0x02}, {44, "Float", 1, 0x14}, {44, "ALM", 0, 0x12},
        {3, "1x", 0, 0x80}, {3, "3x", 1, 0x82}, {3, "4x", 1, 0x02}, {19, "5x", 1, 0x42}, {19, "6x", 1, 0x22},
        {2, "VD", 1, 0x04}, {20, "SD", 1, 0x92}, {20, "Z", 1, 0xA2}, {20, "C_double", 1, 0xD2},
        {3, "CTH", 1, 0x32}, {3, "CTC", 1, 0x42}, {20, "SM", 0, 0x30}, {20, "S", 0, 0x40},
        {24, "TM", 1, 0xC2}, {35, "AI", 1, 0xA2}, {35, "AQ", 1, 0xB2},
        {15, "B3", 0, 0x30}, {15, "B9", 0, 0x90}, {15, "B13", 2, 0xD0},
        {15, "N7", 1, 0x42}, {15, "N9", 1, 0x62}, {15, "N10", 1, 0xA2}, {15, "N15", 1, 0xF2},
        // "Y", "M", "R", "X", "V" by protocol.
        {28, "Y", 0, 0x20}, {35, "Y", 0, 0x20}, {20, "Y", 0, 0x00},
        {20, "M", 0, 0x20}, {23, "M", 2, 0x20}, {26, "M", 0, 0x40}, {28, "M", 0, 0x30},
        {29, "M", 0, 0x10}, {32, "M", 0, 0x10}, {36, "M", 2, 0x10}, {4, "M", 0, 0x00},
        {6, "R", 0, 0x00}, {17, "R", 1, 0x04}, {24, "R", 0, 0x10}, {37, "R", 0, 0x10}, {26, "R", 0, 0x20},
        {10, "R", 1, 0x02},
        {35, "X", 0, 0x80}, {20, "X", 0, 0x10}, {35, "V", 1, 0xC2}, {28, "V", 1, 0xB2},
        // "B"/"VB": byte areas except under protocol 43.
        {1, "B", 0, 0x01}, {41, "B", 2, 0x01}, {43, "B", 0, 0x00}, {43, "VB", 0, 0x00}, {3, "VB", 0, 0x01},
        // "W"/"VW".
        {27, "W", 1, 0xA2}, {27, "W", 0, 0x30}, {27, "W", 2, 0x30}, {29, "VW", 1, 0xC2}, {30, "W", 1, 0xC2},
        {9, "W", 1, 0x02}, {43, "VW", 1, 0x02},
        {24, "DM", 1, 0xB2}, {37, "DM", 1, 0xB2}, {5, "DM", 1, 0x02},
        // "D" by protocol and, under 27, by selector.
        {4, "D", 1, 0x02}, {46, "D", 1, 0x02}, {10, "D", 1, 0x12}, {20, "D", 1, 0x82}, {23, "D", 1, 0x82},
        {27, "D", 1, 0x82}, {27, "D", 0, 0x10}, {28, "D", 1, 0x22}, {36, "D", 1, 0xC2}, {2, "D", 1, 0x04},
        // "T" and "C": word or bit by selector.
        {27, "T", 1, 0xD2}, {27, "T", 0, 0x60}, {20, "T", 1, 0x02}, {20, "T", 0, 0x50}, {20, "T", 2, 0x50},
        {27, "C", 1, 0xE2}, {27, "C", 3, 0x70}, {20, "C", 1, 0xC2}, {20, "C", 0, 0x60},
        // "MW": under 14 only selector 0 gives 0.
        {14, "MW", 0, 0x00}, {14, "MW", 1, 0x02}, {14, "MW", 2, 0x02}, {14, "MW", 3, 0x02},
        {8, "MW", 0, 0x02}, {22, "MW", 1, 0x02}, {3, "MW", 1, 0x00},
        {6, "DT", 1, 0x02}, {5, "DT", 1, 0x00},
        // Names that only one protocol knows.
        {27, "H", 1, 0x92}, {27, "H", 0, 0x20}, {5, "H", 1, 0x00},
        {27, "CIO", 1, 0xB2}, {27, "CIO", 2, 0x40}, {3, "CIO", 1, 0x00},
        {27, "A", 1, 0xC2}, {27, "A", 0, 0x50}, {3, "A", 0, 0x00},
        {26, "WM", 1, 0xC2}, {26, "WR", 1, 0xA2}, {27, "WM", 1, 0x00},
        {29, "Q", 0, 0x20}, {30, "I", 0, 0x80}, {29, "AIW", 1, 0xA2}, {30, "AQW", 1, 0xB2},
        {35, "Q", 0, 0x00}, {28, "I", 0, 0x00},
        // Unknown names, compared exactly.
        {44, "CTL", 0, 0x00}, {3, "4X", 1, 0x00}, {20, "m", 0, 0x00}, {3, "", 1, 0x00}, {3, "4x ", 1, 0x00},
    };
    // Index 0 with the one-name profile makes the protocol, the name and the selector the only
    // inputs.
    for (const AreaCase& c : cases) {
        const ProtocolProfile profile = OneNameProfile(c.name);
        EXPECT_EQ(AreaCode({c.protocol, profile}, 0, c.selector), c.code)
            << "protocol " << c.protocol << " name \"" << c.name << "\" selector " << int(c.selector);
    }
}

// Selector 1 reads wordAreas, 2 reads keyBitAreas, and every other selector tried reads
// lightBitAreas. ALM's code 0x12 never comes back, so none of these selectors reads the alarm
// list.
TEST(AreaCodeTest, SelectorChoosesTheList) {
    ProtocolProfile p;
    p.lightBitAreas = {"1x"};  // 0x80
    p.keyBitAreas = {"3x"};    // 0x82
    p.wordAreas = {"Float"};   // 0x14
    p.alarmBitAreas = {"ALM"};
    const ProtocolContext ctx{3, p};
    EXPECT_EQ(AreaCode(ctx, 0, 1), 0x14);
    EXPECT_EQ(AreaCode(ctx, 0, 2), 0x82);
    for (std::uint8_t selector : {0, 3, 4, 5, 255}) EXPECT_EQ(AreaCode(ctx, 0, selector), 0x80);
}

// Modbus word areas are 4x then 3x, so index 0 gives 0x02 and any index from 1 upward gives 3x's
// 0x82.
TEST(AreaCodeTest, IndexPastTheEndTakesTheLastEntry) {
    const ProtocolProfile modbus = ProfileOf(3);  // word areas 4x, 3x
    const ProtocolContext ctx{3, modbus};
    EXPECT_EQ(AreaCode(ctx, 0, 1), 0x02);
    EXPECT_EQ(AreaCode(ctx, 1, 1), 0x82);
    EXPECT_EQ(AreaCode(ctx, 5, 1), 0x82);
    EXPECT_EQ(AreaCode(ctx, 255, 1), 0x82);
    EXPECT_EQ(AreaCode(ctx, 7, 0), 0x80);  // readable bits 0x, 1x
}

// With an empty list the index does not matter: index 3 under the empty profile of 47 still gives
// 0.
TEST(AreaCodeTest, EmptyListGivesZero) {
    const ProtocolProfile jiatai = ProfileOf(40);  // no bit areas at all
    for (std::uint8_t selector : {0, 2, 3}) EXPECT_EQ(AreaCode({40, jiatai}, 0, selector), 0);
    const ProtocolProfile none = ProfileOf(47);
    EXPECT_EQ(AreaCode({47, none}, 0, 1), 0);
    EXPECT_EQ(AreaCode({47, none}, 3, 0), 0);
}

TEST(WritableBitAreaCodeTest, AlarmCodesByName) {
    // Only the protocol pairs listed with a nonzero code give one. The same name under another
    // protocol, such as X under 20 or Q under 35, gives 0, as does a word area like D.
    const AreaCase cases[] = {
        {28, "X", 2, 0x12}, {28, "Y", 2, 0x22}, {28, "M", 2, 0x32}, {28, "S", 2, 0x42}, {28, "T", 2, 0x52},
        {28, "C", 2, 0x62}, {29, "M", 2, 0x12}, {30, "M", 2, 0x12}, {35, "M", 2, 0x12}, {36, "M", 2, 0x12},
        {29, "Q", 2, 0x22}, {30, "Q", 2, 0x22},
        {20, "X", 2, 0x00}, {20, "M", 2, 0x00}, {35, "Q", 2, 0x00}, {29, "S", 2, 0x00}, {28, "D", 2, 0x00},
        {28, "0x", 2, 0x00},
    };
    for (const AreaCase& c : cases) {
        const ProtocolProfile profile = OneNameProfile(c.name);
        EXPECT_EQ(WritableBitAreaCode({c.protocol, profile}, 0), c.code)
            << "protocol " << c.protocol << " name " << c.name;
    }
}

// Index 0 gives M's 0x32 and index 1 gives S's 0x42. Index 9 clamps to S.
TEST(WritableBitAreaCodeTest, ReadsTheWritableListWithClamping) {
    const ProtocolProfile taian = ProfileOf(28);  // writable M, S; readable X, Y, M, S, T, C
    const ProtocolContext ctx{28, taian};
    EXPECT_EQ(WritableBitAreaCode(ctx, 0), 0x32);
    EXPECT_EQ(WritableBitAreaCode(ctx, 1), 0x42);
    EXPECT_EQ(WritableBitAreaCode(ctx, 9), 0x42);
    const ProtocolProfile jiatai = ProfileOf(40);
    EXPECT_EQ(WritableBitAreaCode({40, jiatai}, 0), 0);
}

TEST(DataFormatCodeTest, HexSignedOrUnsigned) {
    const ProtocolProfile p = ProfileOf(3);  // 无符号, HEX, 有符号
    // The list reads unsigned, HEX, signed, giving 2, 0 and 1. Index 200 clamps to signed. With an
    // empty list, index 0 still gives 2.
    const ProtocolContext ctx{3, p};
    EXPECT_EQ(DataFormatCode(ctx, 0), 2);
    EXPECT_EQ(DataFormatCode(ctx, 1), 0);
    EXPECT_EQ(DataFormatCode(ctx, 2), 1);
    EXPECT_EQ(DataFormatCode(ctx, 200), 1);
    ProtocolProfile empty;
    EXPECT_EQ(DataFormatCode({3, empty}, 0), 2);
}

// One expected lookup: selector, module index in that selector's list, variable index, and the
// expected number and type.
struct VariableCase {
    std::uint8_t selector;
    std::uint8_t module;
    std::uint8_t variable;
    std::uint8_t number;
    std::uint8_t type;
};

TEST(NamedVariableTest, ModuleAndVariableBySelector) {
    const ProtocolProfile ktc = ProfileOf(31);
    const ProtocolContext ctx{31, ktc};
    // Selectors 1 and 4 use the word modules with word sets A and B. Selector 2 uses the writable
    // bit modules with bit set A, and 3 the readable ones with bit set B. A variable past a
    // module's list, a module past the area list, or selector 0 or 5 gives number and type 0.
    const VariableCase cases[] = {
        // Selector 1: word areas, word set A.
        {1, 6, 2, 33, 0x32},    // DU Op3
        {1, 0, 0, 5, 0x32},     // RC Itime
        {1, 0, 26, 98, 0x32},   // RC MinMaxResetInterval, the last
        {1, 1, 0, 69, 0x64},    // KV Value
        {1, 1, 2, 78, 0x64},    // KV X1
        {1, 1, 19, 96, 0x64},   // KV Y9
        {1, 3, 0, 20, 0x32},    // UI AlarmSensorStatus, a row UI shares with AI
        {1, 3, 7, 28, 0x32},    // UI DigAlarmStatus, a row of UI's own
        {1, 5, 1, 18, 0xC2},    // DI AlarmInterlock
        // Selector 4: word areas, word set B.
        {4, 6, 2, 33, 0x32},    // DU Op3
        {4, 0, 2, 11, 0x64},    // RC DeadBand
        {4, 1, 0, 76, 0x32},    // KV Unit
        {4, 4, 0, 45, 0x64},    // AU VoltMin
        // Selector 2: writable bit areas, bit set A.
        {2, 0, 4, 13, 0x10},    // RC FailAlmLock
        {2, 4, 2, 100, 0x10},   // DI ResetTimer
        {2, 5, 2, 3, 0x10},     // DU Inv3
        // Selector 3: readable bit areas, bit set B.
        {3, 0, 10, 48, 0x10},   // RC ControlStatus
        {3, 2, 2, 70, 0x10},    // UI Status
        {3, 4, 5, 49, 0x10},    // DI NegFlank
        {3, 5, 4, 69, 0x10},    // DU Value
        // Out of range or no set: 0.
        {1, 0, 27, 0, 0},
        {1, 7, 0, 0, 0},
        {2, 6, 0, 0, 0},
        {1, 255, 255, 0, 0},
        {0, 0, 0, 0, 0},
        {5, 0, 0, 0, 0},
    };
    for (const VariableCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "selector " << int(c.selector) << " module " << int(c.module)
                                          << " variable " << int(c.variable));
        EXPECT_EQ(NamedVariableNumber(ctx, c.module, c.variable, c.selector), c.number);
        EXPECT_EQ(NamedVariableType(ctx, c.module, c.variable, c.selector), c.type);
    }
}

// Every name the lists offer must be a variable of its module, or the panel would get 0.
TEST(NamedVariableTest, EveryListedVariableHasANumberAndType) {
    const ProtocolProfile ktc = ProfileOf(31);
    const ProtocolContext ctx{31, ktc};
    const std::array<std::pair<std::uint8_t, NamedParameterSet>, 4> sets = {{
        {1, NamedParameterSet::WordA},
        {4, NamedParameterSet::WordB},
        {2, NamedParameterSet::BitA},
        {3, NamedParameterSet::BitB},
    }};
    for (const auto& [selector, set] : sets) {
        // Walks each selector's modules until ModuleName returns empty. Every module needs a
        // non-empty parameter list, and every entry in it must map to a nonzero number and type.
        for (std::uint8_t m = 0;; ++m) {
            const std::string_view module = ModuleName(ctx, m, selector);
            if (module.empty()) break;
            const std::vector<std::string>* list = NamedParameterList(ktc, set, module);
            ASSERT_NE(list, nullptr) << module;
            ASSERT_FALSE(list->empty()) << module;
            for (std::size_t v = 0; v < list->size(); ++v) {
                const auto index = static_cast<std::uint8_t>(v);
                EXPECT_NE(NamedVariableNumber(ctx, m, index, selector), 0) << module << " " << (*list)[v];
                EXPECT_NE(NamedVariableType(ctx, m, index, selector), 0) << module << " " << (*list)[v];
            }
        }
    }
}

TEST(NamedVariableTest, KvHasNoBitVariables) {
    ProtocolProfile p = ProfileOf(31);
    // With KV as the only bit module, selectors 2 and 3 find no KV bit variables and give 0.
    p.keyBitAreas = {"KV"};
    p.lightBitAreas = {"KV"};
    const ProtocolContext ctx{31, p};
    for (std::uint8_t selector : {2, 3}) {
        EXPECT_EQ(NamedVariableNumber(ctx, 0, 0, selector), 0);
        EXPECT_EQ(NamedVariableType(ctx, 0, 0, selector), 0);
    }
}

TEST(NamedVariableTest, PairsOutsideTheModuleTableGiveZero) {
    ProtocolProfile p;
    p.wordAreas = {"DI", "XX"};
    const auto di = static_cast<std::size_t>(NamedParameterSet::WordA) + 5;
    // DI's word-set-A slot gets three names. The number comes from the name and its module, not
    // from the list position: "DateTimeReset" gives 97 and 0xA4, while AU's "Output" and the
    // lower-case "value" give 0.
    p.namedParameters[di] = {"DateTimeReset", "Output", "value"};
    const ProtocolContext ctx{31, p};
    EXPECT_EQ(NamedVariableNumber(ctx, 0, 0, 1), 97);
    EXPECT_EQ(NamedVariableType(ctx, 0, 0, 1), 0xA4);
    EXPECT_EQ(NamedVariableNumber(ctx, 0, 1, 1), 0);  // an AU variable, not DI's
    EXPECT_EQ(NamedVariableNumber(ctx, 0, 2, 1), 0);  // names compare exactly
    EXPECT_EQ(NamedVariableNumber(ctx, 1, 0, 1), 0);  // not a module
}

TEST(NamedVariableTest, OtherProtocolsHaveNoNamedVariables) {
    const ProtocolProfile modbus = ProfileOf(3);
    // Protocol 3 has no named variables, so every selector gives 0.
    for (std::uint8_t selector : {1, 2, 3, 4}) {
        EXPECT_EQ(NamedVariableNumber({3, modbus}, 0, 0, selector), 0);
        EXPECT_EQ(NamedVariableType({3, modbus}, 0, 0, selector), 0);
    }
}

TEST(ModuleTest, ModuleNameBySelector) {
    const ProtocolProfile ktc = ProfileOf(31);
    const ProtocolContext ctx{31, ktc};
    // Selectors 1 and 4 share one module list (KV at index 1). Selector 2 lists AI at 1, and
    // selector 3 lists DU at 5. A module past the list or selector 0 gives an empty name.
    EXPECT_EQ(ModuleName(ctx, 0, 1), "RC");
    EXPECT_EQ(ModuleName(ctx, 1, 1), "KV");
    EXPECT_EQ(ModuleName(ctx, 1, 4), "KV");
    EXPECT_EQ(ModuleName(ctx, 1, 2), "AI");
    EXPECT_EQ(ModuleName(ctx, 5, 3), "DU");
    EXPECT_EQ(ModuleName(ctx, 7, 1), "");
    EXPECT_EQ(ModuleName(ctx, 6, 2), "");
    EXPECT_EQ(ModuleName(ctx, 0, 0), "");
}

TEST(ModuleTest, ModuleAddressIsCodeAndLowByteOfNumber) {
    const struct {
        const char* module;
        std::uint16_t number;
        std::uint16_t address;
    } cases[] = {
        {"RC", 1, 0x0101}, {"KV", 0, 0x0200}, {"AI", 2, 0x0302}, {"UI", 0xFF, 0x04FF},
        {"AU", 3, 0x0503}, {"DI", 0x1234, 0x0634}, {"DU", 9, 0x0709}, {"XX", 5, 0x0005}, {"", 0x0102, 0x0002},
    };
    for (const auto& c : cases) EXPECT_EQ(ModuleAddress(c.module, c.number), c.address) << c.module;
}

TEST(AddressBlockTest, WritesBytesThreeToEight) {
    std::vector<std::uint8_t> record(12, 0xEE);
    WriteAddressBlock(record, {.station = 7, .areaCode = 0x84, .address = 0x1234, .registerCount = 2,
                               .subAddress = 9});
    // Bytes 3 to 8 get the station, the area code, the address high then low, 4 × 2 = 8, and the
    // sub-address. The 0xEE bytes around them stay untouched.
    const std::vector<std::uint8_t> expected = {0xEE, 0xEE, 0xEE, 7, 0x84, 0x12, 0x34, 8, 9, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(record, expected);
}

TEST(AddressBlockTest, ByteSevenIsWidthTimesRegisterCount) {
    const struct {
        std::uint8_t areaCode;
        std::uint8_t registerCount;
        std::uint8_t byte7;
    } cases[] = {{0x02, 1, 2}, {0x82, 2, 4}, {0x14, 2, 8}, {0x00, 2, 0}, {0x01, 1, 1}, {0x64, 1, 4}};
    for (const auto& c : cases) {
        std::array<std::uint8_t, 9> record{};
        WriteAddressBlock(record, {.station = 1, .areaCode = c.areaCode, .address = 0,
                                   .registerCount = c.registerCount, .subAddress = 0});
        EXPECT_EQ(record[7], c.byte7) << int(c.areaCode);
    }
}

TEST(AddressBlockTest, ShortRecordIsRefusedUntouched) {
    std::vector<std::uint8_t> record(8, 0xEE);
    // An 8-byte record throws before any byte is written, and an empty one throws too.
    EXPECT_THROW(WriteAddressBlock(record, {}), std::logic_error);
    EXPECT_EQ(record, std::vector<std::uint8_t>(8, 0xEE));
    EXPECT_THROW(WriteAddressBlock({}, {}), std::logic_error);
}

TEST(AddressBlockTest, StandardBlockTakesTheAreaCodeOfTheSelector) {
    const ProtocolProfile modbus = ProfileOf(3);
    const ProtocolContext ctx{3, modbus};
    const PlcAddress address{.station = 5, .area = 1, .address = 40001, .subAddress = 3, .subType = 0,
                             .registerCount = 2};
    // Area 1 acts as the index into the selector's list. Under Modbus the word list gives 3x
    // (0x82), readable bits give 1x, and the key-bit list, clamped, gives 0x.
    const AddressBlock words = StandardAddressBlock(ctx, address, 1);
    EXPECT_EQ(words.station, 5);
    EXPECT_EQ(words.areaCode, 0x82);  // 3x
    EXPECT_EQ(words.address, 40001);
    EXPECT_EQ(words.registerCount, 2);
    EXPECT_EQ(words.subAddress, 3);
    EXPECT_EQ(StandardAddressBlock(ctx, address, 0).areaCode, 0x80);  // 1x
    EXPECT_EQ(StandardAddressBlock(ctx, address, 2).areaCode, 0x00);  // 0x, clamped

    std::array<std::uint8_t, 9> record{};
    WriteAddressBlock(record, words);
    // 40001 is 0x9C41, and byte 7 is 2 bytes × 2 registers = 4.
    EXPECT_EQ(record, (std::array<std::uint8_t, 9>{0, 0, 0, 5, 0x82, 0x9C, 0x41, 4, 3}));
}

// The smallest element there is, to read its address fields.
class StubElement : public CBase {
public:
    // Every visitor and Accept override does nothing, since these tests read only the address
    // fields held by CBase.
    StubElement() : CBase(ElementKind::Register, 3) {}
    const char* ClassName() const override { return "StubElement"; }
    std::unique_ptr<CBase> Clone() const override { return std::make_unique<StubElement>(*this); }
    void Accept(ElementVisitor&) override {}
    void VisitFields(FieldVisitor&) override {}
    void VisitFields(ConstFieldVisitor&) const override {}
};

TEST(AddressBlockTest, AddressOfCopiesTheElementsFields) {
    StubElement e;
    e.station = 4;
    e.area = 2;
    e.address = 0xBEEF;
    e.subAddress = 6;
    e.subType = 8;
    e.registerCount = 2;
    // 0xBEEF checks that all 16 bits of the address are carried over.
    const PlcAddress a = AddressOf(e);
    EXPECT_EQ(a.station, 4);
    EXPECT_EQ(a.area, 2);
    EXPECT_EQ(a.address, 0xBEEF);
    EXPECT_EQ(a.subAddress, 6);
    EXPECT_EQ(a.subType, 8);
    EXPECT_EQ(a.registerCount, 2);
}

}  // namespace
}  // namespace kelvo
// clang-format on
