/*
 * Tests the bar element: its defaults for each protocol and word-area profile, its 20-byte
 * compiled record, its archive record in every file format version, and its copy. It also tests
 * the free functions of the bar and trend property page, such as scale ranges, register-count
 * rules and named variables. Each record test builds a ProtocolContext from a profile that holds
 * only word areas and then runs the element's steps in order: ComputeCompiledSize, then
 * BuildCompiled. SampleBar gives every stored field a value other than its default, so a wrong
 * field offset in a record changes the expected bytes.
 */
#include "elements/bar.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fixtures/element_records.h"
#include "fixtures/number_field_map.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

// Builds a profile whose only setting is the word-area list. The first area fixes the default
// fullScale, for example 65535 for "4x" and 255 for "B".
ProtocolProfile WordAreas(std::vector<std::string> areas) {
    ProtocolProfile profile;
    profile.wordAreas = std::move(areas);
    return profile;
}

// The named parameters sit at slot WordA + 6, the same index as the seventh area "DU".
// NamedVariablesOfProtocol31 uses area 6 with subType 2 and so picks "Op3".
ProtocolProfile ModuleProfile() {
    ProtocolProfile profile = WordAreas({"RC", "KV", "AI", "UI", "AU", "DI", "DU"});
    profile.namedParameters[static_cast<int>(NamedParameterSet::WordA) + 6] = {"OP1", "OP2", "Op3", "Mode"};
    return profile;
}

// Runs ComputeCompiledSize before BuildCompiled, in the order the image builder uses. The flags
// are passed by reference so that ScaleFixUpsAtCompileTime can read rawDataCheck afterwards. The
// result is a copy of the element's compiled bytes.
Bytes Compile(CBarTide& element, const ProtocolContext& ctx, CompileFlags& flags) {
    CompileContext compile{ctx, flags};
    element.ComputeCompiledSize();
    element.BuildCompiled(compile);
    return element.compiled;
}

// Gives a fresh set of flags to tests that never inspect them.
Bytes Compile(CBarTide& element, const ProtocolContext& ctx) {
    CompileFlags flags;
    return Compile(element, ctx, flags);
}

// A bar with a value other than the default in every stored field.
CBar SampleBar(const ProtocolContext& ctx) {
    CBar bar(ctx);
    bar.x = 10;
    bar.y = 20;
    bar.width = 40;
    bar.height = 17;
    // Mode 0 here matches the file record; RecordOfEveryField sets mode 1 itself before compiling.
    bar.mode = 0;
    bar.signedValue = 1;
    bar.fullScale = 1000;
    bar.zeroScale = -5;
    bar.station = 7;
    bar.area = 1;
    bar.address = 0x1234;
    bar.registerCount = 2;
    bar.subType = 4;
    // Stored low byte first in the file record (0x03, 0x05) but high byte first in the protocol-31
    // compiled record.
    bar.namedRegisterCode = 0x0503;
    bar.namedRegisterType = 0x64;
    // kRight is value 3: it is the byte stored at offset 30 of SampleRecord, and it compiles to 8
    // in DirectionByte.
    bar.direction = CBar::kRight;
    bar.lastDirection = CBar::kRight;
    bar.subAddress = 3;
    return bar;
}

// ---- construction ----

TEST(CBarTest, DefaultsByProtocol) {
    // Lists only the fields that change with the protocol or the first word area. The checks after
    // the four protocol-dependent ones hold for every case.
    struct Case {
        int protocol;
        std::vector<std::string> areas;
        std::int32_t fullScale;
        std::uint8_t station;
        std::uint16_t address;
        std::uint16_t namedRegisterCode;
    };
    const Case cases[] = {
        {3, {"4x", "3x"}, 65535, 1, 0, 0},     // 16-bit registers; address 0 despite protocol 3
        {1, {"B", "W", "D"}, 255, 1, 0, 0},    // byte area
        {2, {"VD"}, -1, 2, 0, 0},              // 32-bit area: all bits set
        {5, {"D"}, -1, 0, 0, 0},               // station 0, address 0 instead of 16
        {31, {"RC", "KV"}, -1, 1, 1, 0x0101},  // module RC number 1
        {4, {}, 0, 1, 0, 0},                   // no word area at all
    };
    // A bar made from an empty area list has fullScale 0, so every non-zero default comes from the
    // first area.
    for (const auto& c : cases) {
        const ProtocolProfile profile = WordAreas(c.areas);
        const CBar bar(ProtocolContext{c.protocol, profile});
        EXPECT_EQ(bar.fullScale, c.fullScale) << c.protocol;
        EXPECT_EQ(bar.station, c.station) << c.protocol;
        EXPECT_EQ(bar.address, c.address) << c.protocol;
        EXPECT_EQ(bar.namedRegisterCode, c.namedRegisterCode) << c.protocol;
        // Every new bar is kind 6 and stands upright at 16 x 48 dots, pointing up, whatever the
        // protocol.
        EXPECT_EQ(bar.kind, 6);
        EXPECT_EQ(bar.zeroScale, 0);
        EXPECT_EQ(bar.width, 16);
        EXPECT_EQ(bar.height, 48);
        EXPECT_EQ(bar.subAddress, 0);
        EXPECT_EQ(bar.signedValue, 0);
        EXPECT_EQ(bar.registerCount, 1);
        EXPECT_EQ(bar.mode, 1);
        EXPECT_EQ(bar.direction, CBar::kUp);
        EXPECT_EQ(bar.lastDirection, CBar::kUp);
    }
}

// The constructors that take only a protocol number look up that protocol's own profile. Both
// forms give the same fullScale that explicit 16-bit, byte and module areas give in
// DefaultsByProtocol.
TEST(CBarTest, ProtocolConstructorUsesTheProtocolsProfile) {
    const std::pair<int, std::int32_t> cases[] = {{3, 65535}, {1, 255}, {31, -1}};
    for (const auto& [protocol, fullScale] : cases) {
        EXPECT_EQ(CBar(protocol).fullScale, fullScale) << protocol;
        EXPECT_EQ(CBar(protocol, Point{9, 9}).fullScale, fullScale) << protocol;
    }
}

TEST(CBarTest, NewBarAtCanvasPoint) {
    const ProtocolProfile profile = WordAreas({"4x"});
    // The canvas point is in pixels and becomes dots: 36 * 4/9 = 16 and 18 * 4/9 = 8. The rect
    // keeps the given pixel corner.
    const CBar bar(ProtocolContext{3, profile}, Point{36, 18});
    EXPECT_EQ(bar.x, 16);
    EXPECT_EQ(bar.y, 8);
    EXPECT_EQ(bar.rect, (Rect{36, 18, 72, 126}));  // 16 x 48 dots are 36 x 108 pixels
    EXPECT_STREQ(bar.ClassName(), "CBar");
}

// ---- compiled record ----

TEST(CBarTest, NewBarRecord) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    const ProtocolContext ctx{3, profile};
    CBar bar(ctx);
    // The default bar's record lays out as follows. Bytes 0 to 1 are x and y, 2 is the mode/sign
    // byte, 3 is the station, 4 is the area byte and 5 to 6 the address, high byte first. Byte 7
    // is 2 for one register, 8 is subAddress and 9 to 10 are width and height. Bytes 11 to 14 hold
    // fullScale 0x0000FFFF, 15 to 18 hold zeroScale, and 19 is the direction bit 1 for kUp.
    const Bytes expected = {0, 0, 0x20, 1, 0x02, 0, 0, 2, 0, 16, 48, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 1};
    EXPECT_EQ(Compile(bar, ctx), expected);
    EXPECT_EQ(bar.compiledSize, 20);
}

TEST(CBarTest, RecordOfEveryField) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    const ProtocolContext ctx{3, profile};
    CBar bar = SampleBar(ctx);
    bar.mode = 1;
    // Against the default: byte 2 goes from 0x20 to 0x30 with signedValue 1, byte 7 becomes 4 for
    // two registers, and the scales 1000 and -5 are written high byte first.
    const Bytes expected = {10, 20,   0x30, 7,    0x82, 0x12, 0x34, 4,    3,    40,
                            17, 0x00, 0x00, 0x03, 0xE8, 0xFF, 0xFF, 0xFF, 0xFB, 8};
    EXPECT_EQ(Compile(bar, ctx), expected);
}

TEST(CBarTest, NamedRegisterRecordUnderProtocol31) {
    const ProtocolProfile profile = ModuleProfile();
    const ProtocolContext ctx{31, profile};
    CBar bar(ctx);
    bar.area = 4;
    // Under protocol 31, bytes 4 to 7 of the record take the named-register fields in place of the
    // area, address and byte count.
    bar.address = 0x0042;  // the module number; the record carries namedRegisterCode instead
    bar.namedRegisterType = 0x64;
    bar.namedRegisterCode = 0x0503;
    bar.subAddress = 69;
    const Bytes record = Compile(bar, ctx);
    EXPECT_EQ(record[4], 0x64);
    EXPECT_EQ(record[5], 0x05);
    EXPECT_EQ(record[6], 0x03);
    EXPECT_EQ(record[7], 4);  // four data bytes from the type's low nibble
    EXPECT_EQ(record[8], 69);
}

TEST(CBarTest, DirectionByte) {
    const ProtocolProfile profile = WordAreas({"4x"});
    const ProtocolContext ctx{3, profile};
    // Each direction d compiles to one set bit: 0, 1, 2, 3 give 1, 2, 4, 8.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}};
    for (const auto& [direction, byte] : cases) {
        CBar bar(ctx);
        bar.direction = direction;
        EXPECT_EQ(Compile(bar, ctx)[19], byte) << int{direction};
    }
}

TEST(CBarTest, TurningSwapsSizeBetweenUprightAndLying) {
    const ProtocolProfile profile = WordAreas({"4x"});
    const ProtocolContext ctx{3, profile};
    CBar bar(ctx);

    // TurnTo returns true only when the turn swaps upright and lying. It then swaps width and
    // height, here 16 x 48 to 48 x 16. Reposition then gives the rect of 108 x 36 pixels.
    EXPECT_TRUE(bar.TurnTo(CBar::kLeft));
    bar.Reposition(CanvasSize{});
    EXPECT_EQ(bar.width, 48);
    EXPECT_EQ(bar.height, 16);
    EXPECT_EQ(bar.rect, (Rect{0, 0, 108, 36}));
    EXPECT_EQ(Compile(bar, ctx)[19], 4);

    EXPECT_TRUE(bar.TurnTo(CBar::kDown));
    EXPECT_EQ(bar.width, 16);
    EXPECT_EQ(bar.height, 48);
    EXPECT_EQ(Compile(bar, ctx)[19], 2);

    // Within one orientation the size stays.
    EXPECT_FALSE(bar.TurnTo(CBar::kUp));
    // kUp to kRight swaps the size. kRight to kLeft, both lying, keeps it.
    EXPECT_TRUE(bar.TurnTo(CBar::kRight));
    EXPECT_FALSE(bar.TurnTo(CBar::kLeft));
    EXPECT_EQ(bar.width, 48);
    EXPECT_EQ(bar.height, 16);
}

TEST(CBarTest, LoadedLyingBarTurnsFromItsStoredDirection) {
    const ProtocolProfile profile = WordAreas({"4x"});
    CBar lying(ProtocolContext{3, profile});
    // Only the direction byte is stored, so the loaded bar must rebuild lastDirection from it.
    lying.TurnTo(CBar::kLeft);
    const Bytes bytes = testing::StoredRecord(lying);
    CBar bar(ProtocolContext{3, profile});
    ArchiveReader r(bytes, testing::FactoryOf<CBar>(3));
    bar.Load(r);
    // The turn is judged against the loaded direction kLeft, not against the constructor's kUp, so
    // kRight is seen as the same orientation and the width stays 48.
    EXPECT_FALSE(bar.TurnTo(CBar::kRight));
    EXPECT_EQ(bar.width, 48);
    EXPECT_TRUE(bar.TurnTo(CBar::kUp));
    EXPECT_EQ(bar.width, 16);
}

// ---- scale fix-ups ----

TEST(CBarTest, ScaleFixUpsAtCompileTime) {
    // Compiling forces fullScale above zeroScale. The comparison is signed when signedValue is set
    // and unsigned otherwise. When that fails, full becomes zero + 1. If zero + 1 would be 0 or
    // would overflow, full takes zero's value and zero steps down one. Example: signed full -5
    // with zero -1 ends as -1 and -2. Any change sets rawDataCheck to 3.
    struct Case {
        std::uint8_t signedValue;
        std::int32_t full, zero;
        std::int32_t fixedFull, fixedZero;
    };
    const Case cases[] = {
        {1, 10, 10, 11, 10},
        {1, -5, -1, -1, -2},  // one above -1 would be 0
        {1, -1, 5, 6, 5},
        {1, 100, 0, 100, 0},  // already valid
        {1, 5, 2147483647, 2147483647, 2147483646},
        {0, 100, static_cast<std::int32_t>(0xFFFFFFF0u), static_cast<std::int32_t>(0xFFFFFFF1u),
         static_cast<std::int32_t>(0xFFFFFFF0u)},
        {0, 0, 0, 1, 0},
        {0, -1, 5, -1, 5},   // 0xFFFFFFFF is above 5 when unsigned
        {0, 7, -1, -1, -2},  // nothing is above 0xFFFFFFFF: the zero steps down
    };
    const ProtocolProfile profile = WordAreas({"4x"});
    const ProtocolContext ctx{3, profile};
    for (const auto& c : cases) {
        CBar bar(ctx);
        bar.signedValue = c.signedValue;
        bar.fullScale = c.full;
        bar.zeroScale = c.zero;
        CompileFlags flags;
        const Bytes record = Compile(bar, ctx, flags);
        const bool changed = c.full != c.fixedFull || c.zero != c.fixedZero;
        EXPECT_EQ(bar.fullScale, c.fixedFull) << c.full << " " << c.zero;
        EXPECT_EQ(bar.zeroScale, c.fixedZero) << c.full << " " << c.zero;
        EXPECT_EQ(flags.rawDataCheck, changed ? 3 : 0) << c.full << " " << c.zero;
        // Rebuilds the 32-bit scale from its two big-endian halves, so the check sees the fixed-up
        // value exactly as it goes into the record.
        EXPECT_EQ(static_cast<std::int32_t>(GetU16BE(record, 11) << 16 | GetU16BE(record, 13)), c.fixedFull);
        EXPECT_EQ(static_cast<std::int32_t>(GetU16BE(record, 15) << 16 | GetU16BE(record, 17)), c.fixedZero);
    }
}

TEST(CBarTest, ValidScalesLeaveAnEarlierFlag) {
    const ProtocolProfile profile = WordAreas({"4x"});
    const ProtocolContext ctx{3, profile};
    CBar bar(ctx);
    CompileFlags flags;
    // The fix-up only ever writes 3. When the scales are already valid, a value set earlier by
    // another element must survive.
    flags.rawDataCheck = 1;
    Compile(bar, ctx, flags);
    EXPECT_EQ(flags.rawDataCheck, 1);
}

// ---- file record ----

Bytes SampleRecord(bool withNamedFields) {
    // The file record stores x, y and both scales as four bytes each, low byte first, and the
    // address as two bytes, low byte first. The direction byte lands at offset 30 when the named
    // fields are present.
    Bytes b = {6,    10,   0,    0,    0, 20, 0, 0, 0,  // kind, x, y
               40,   17,   0,    1,                     // width, height, mode, signed
               0xE8, 0x03, 0,    0,                     // fullScale 1000
               0xFB, 0xFF, 0xFF, 0xFF,                  // zeroScale -5
               7,    1,    0x34, 0x12, 2};              // station, area, address, registerCount
    // Versions 11 and up carry subType, namedRegisterCode (low byte first) and namedRegisterType
    // between registerCount and direction.
    if (withNamedFields) b.insert(b.end(), {4, 0x03, 0x05, 0x64});
    b.insert(b.end(), {3, 3});  // direction, subAddress
    // Ends with 99 reserved zero bytes, which Load must consume for AtEnd to hold.
    b.insert(b.end(), 99, 0);
    return b;
}

TEST(CBarTest, StoresTheNewestRecord) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    // Store always writes the newest layout, with the named fields.
    EXPECT_EQ(testing::StoredRecord(SampleBar(ProtocolContext{3, profile})), SampleRecord(true));
}

TEST(CBarTest, LoadsEachFileVersion) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    const ProtocolContext ctx{3, profile};
    // Versions 1 and 10 lack the three named fields; Load reads them only when the version is
    // above 10, and leaves them at 0 otherwise.
    for (int version : {1, 10, 11, 12, 13}) {
        const bool named = version > 10;
        const Bytes bytes = SampleRecord(named);
        ArchiveReader r(bytes, testing::FactoryOf<CBar>(3));
        r.setFormatVersion(version);
        CBar bar(ctx);
        bar.Load(r);
        EXPECT_TRUE(r.AtEnd()) << version;
        EXPECT_EQ(bar.x, 10);
        EXPECT_EQ(bar.y, 20);
        EXPECT_EQ(bar.width, 40);
        EXPECT_EQ(bar.height, 17);
        EXPECT_EQ(bar.mode, 0);
        EXPECT_EQ(bar.signedValue, 1);
        EXPECT_EQ(bar.fullScale, 1000);
        EXPECT_EQ(bar.zeroScale, -5);
        EXPECT_EQ(bar.station, 7);
        EXPECT_EQ(bar.area, 1);
        EXPECT_EQ(bar.address, 0x1234);
        EXPECT_EQ(bar.registerCount, 2);
        EXPECT_EQ(bar.subType, named ? 4 : 0) << version;
        EXPECT_EQ(bar.namedRegisterCode, named ? 0x0503 : 0) << version;
        EXPECT_EQ(bar.namedRegisterType, named ? 0x64 : 0) << version;
        EXPECT_EQ(bar.direction, CBar::kRight);
        EXPECT_EQ(bar.lastDirection, CBar::kRight);
        EXPECT_EQ(bar.subAddress, 3);
        // The rect is rebuilt from the loaded dots at 9/4 pixels per dot: 10 becomes 22.5, rounded
        // to 23, and 17 becomes 38.25, rounded to 38.
        EXPECT_EQ(bar.rect, (Rect{23, 45, 23 + 90, 45 + 38}));  // 40 x 17 dots at (10, 20)
    }
}

TEST(CBarTest, StoreLoadStoreThroughTheArchive) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    const CBar bar = SampleBar(ProtocolContext{3, profile});
    ArchiveWriter first;
    first.Object(bar);
    ArchiveReader r(first.bytes(), testing::FactoryOf<CBar>(3));
    // The second Store must give the same bytes as the first, so every stored field survives a
    // load.
    const auto loaded = r.ObjectOf<CBar>("bar graph");
    ArchiveWriter second;
    second.Object(*loaded);
    EXPECT_EQ(second.bytes(), first.bytes());
}

TEST(CBarTest, CutRecordsAreRefusedAndDirectionsPastThePageKept) {
    const Bytes whole = SampleRecord(true);
    const ProtocolProfile profile = WordAreas({"4x"});
    // Every prefix of the record fails with FormatError, from the empty buffer up to one byte
    // short of the whole.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(size));
        ArchiveReader r(cut, testing::FactoryOf<CBar>(3));
        CBar bar(ProtocolContext{3, profile});
        EXPECT_THROW(bar.Load(r), FormatError) << size;
    }
    using Effect = StoredValueNote::Effect;
    // Direction bytes outside 0 to 3 are loaded and stored back unchanged. UnusualValues reports
    // each of them once: values up to 7 compile as stored, and 8 and above are refused at compile
    // time.
    for (const auto& [direction, effect] : {std::pair{4, Effect::CompiledAsStored},
                                            {7, Effect::CompiledAsStored},
                                            {8, Effect::RefusedAtCompile},
                                            {255, Effect::RefusedAtCompile}}) {
        Bytes odd = whole;
        odd[30] = static_cast<std::uint8_t>(direction);  // the direction byte
        ArchiveReader r(odd, testing::FactoryOf<CBar>(3));
        CBar bar(ProtocolContext{3, profile});
        bar.Load(r);
        EXPECT_EQ(bar.direction, direction);
        EXPECT_EQ(testing::StoredRecord(bar), odd);
        const auto notes = bar.UnusualValues();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].field, "direction");
        EXPECT_EQ(notes[0].effect, effect) << direction;
    }
}

TEST(CBarTest, VisitedFieldsDetermineTheRecord) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    CBar source = SampleBar(ProtocolContext{3, profile});
    CBar target(ProtocolContext{1, profile});
    testing::NumberFieldMap copier;
    source.VisitFields(copier);
    // lastDirection is never visited on its own. Writing direction back must set it too, as the
    // kRight check on the target shows.
    EXPECT_FALSE(copier.values.contains("lastDirection"));
    copier.writing = true;
    // The target starts from protocol 1 defaults, so the two stored records can match only if the
    // visited fields cover every stored byte.
    target.VisitFields(copier);
    EXPECT_EQ(testing::StoredRecord(target), testing::StoredRecord(source));
    EXPECT_EQ(target.lastDirection, CBar::kRight);
}

// ---- copy ----

TEST(CBarTest, CopyTakesTheFieldsButNotTheRecord) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    const ProtocolContext ctx{3, profile};
    CBar bar = SampleBar(ctx);
    bar.doubleSize = 1;
    bar.inverse = 1;
    bar.Place(30, 40);
    // Compiles the source first, so the check below shows that Clone drops the compiled bytes and
    // resets compiledSize to 0.
    Compile(bar, ctx);
    const auto clone = bar.Clone();
    const auto* copy = dynamic_cast<const CBar*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->HasCompiled());
    EXPECT_EQ(copy->compiledSize, 0);
    EXPECT_EQ(copy->rect, bar.rect);
    EXPECT_EQ(copy->doubleSize, 1);
    EXPECT_EQ(copy->inverse, 1);
    EXPECT_EQ(copy->lastDirection, CBar::kRight);
    EXPECT_EQ(testing::StoredRecord(*copy), testing::StoredRecord(bar));
}

// ---- rules of the property page ----

TEST(BarTideRulesTest, ScaleEditRange) {
    // The range follows the data width and the sign. One 16-bit register gives 0..65535 or
    // -32768..32767. Two registers, or one 32-bit area, give the 32-bit bounds. A byte area gives
    // 0..255. The LimitRange sign flag mirrors signedValue.
    struct Case {
        int protocol;
        std::vector<std::string> areas;
        std::uint8_t area, signedValue, registerCount;
        std::int64_t low, high;
        std::uint8_t countAfter;
    };
    const Case cases[] = {
        {3, {"4x"}, 0, 0, 1, 0, 65535, 1},
        {3, {"4x"}, 0, 1, 1, -32768, 32767, 1},
        {3, {"4x"}, 0, 0, 2, 0, 4294967295LL, 2},
        {3, {"4x"}, 0, 1, 2, -2147483648LL, 2147483647, 2},
        {1, {"B"}, 0, 0, 1, 0, 255, 1},
        {2, {"VW", "VD"}, 1, 1, 1, -2147483648LL, 2147483647, 1},
        {2, {"VW", "VD"}, 1, 0, 2, 0, 4294967295LL, 2},  // 64 bits would bound nothing: 32 at most
        {20, {"D", "SD", "Z", "T", "C", "C_double"}, 5, 1, 1, 200, 255, 2},
        {23, {"D", "C_double"}, 1, 0, 1, 200, 255, 2},
    };
    // For protocols 20 and 23 the area "C_double" gives 200..255 and forces registerCount to 2, as
    // countAfter shows.
    for (const auto& c : cases) {
        const ProtocolProfile profile = WordAreas(c.areas);
        const ProtocolContext ctx{c.protocol, profile};
        CBar bar(ctx);
        bar.area = c.area;
        bar.signedValue = c.signedValue;
        bar.registerCount = c.registerCount;
        EXPECT_EQ(ScaleEditRange(ctx, bar), (LimitRange{c.low, c.high, c.signedValue != 0}))
            << c.protocol << " " << c.areas[c.area];
        EXPECT_EQ(bar.registerCount, c.countAfter);
    }
}

TEST(BarTideRulesTest, ScaleRangeUnderProtocol31FollowsTheVariableType) {
    const ProtocolProfile profile = ModuleProfile();
    const ProtocolContext ctx{31, profile};
    CBar bar(ctx);
    // Under protocol 31 the width comes from namedRegisterType, not from the area or register
    // count. 0x32 gives unsigned 16-bit bounds, and 0x64 counts as wide.
    bar.namedRegisterType = 0x32;
    EXPECT_EQ(ScaleEditRange(ctx, bar), (LimitRange{0, 65535, false}));
    EXPECT_FALSE(ScaleDataIsWide(ctx, bar));
    EXPECT_TRUE(ScaleEditsReadText(ctx, bar));
    bar.namedRegisterType = 0x64;
    EXPECT_TRUE(ScaleDataIsWide(ctx, bar));
}

TEST(BarTideRulesTest, RereadScalesAfterSignednessChange) {
    // RereadScales gets the old signedness and refits both scales to the new one. With 16-bit data
    // the values are bounded, for example 65535 becomes 32767 once signed. With 32-bit data,
    // unsigned 0xFFFFFFFF (-1) read as signed becomes 2147483647, and a negative value read as
    // unsigned becomes 0.
    struct Case {
        const char* area;
        std::uint8_t registerCount;
        bool wasSigned, nowSigned;
        std::int32_t full, zero;
        std::int32_t fullAfter, zeroAfter;
    };
    const Case cases[] = {
        // 16-bit data: the new range bounds the values
        {"4x", 1, false, true, 65535, 0, 32767, 0},
        {"4x", 1, true, false, 100, -100, 100, 0},
        // 32-bit data: the texts are read as numbers
        {"4x", 2, false, true, -1, 5, 2147483647, 5},
        {"4x", 2, true, false, 100, -2147483647 - 1, 100, 0},
        {"VD", 1, true, true, -2147483647 - 1, 0, -2147483647, 0},
        {"VD", 1, false, false, -1, 0, -1, 0},
        {"VD", 1, true, false, -7, 9, 0, 9},
    };
    // Every case uses protocol 2 with a single-area profile, so only the area and the register
    // count decide the data width.
    for (const auto& c : cases) {
        const ProtocolProfile profile = WordAreas({c.area});
        const ProtocolContext ctx{2, profile};
        CBar bar(ctx);
        bar.registerCount = c.registerCount;
        bar.signedValue = c.nowSigned;
        bar.fullScale = c.full;
        bar.zeroScale = c.zero;
        RereadScales(ctx, bar, c.wasSigned);
        EXPECT_EQ(bar.fullScale, c.fullAfter) << c.area << " " << c.full;
        EXPECT_EQ(bar.zeroScale, c.zeroAfter) << c.area << " " << c.zero;
    }
}

TEST(BarTideRulesTest, AreaDependentControls) {
    {
        const ProtocolProfile profile = WordAreas({"4x", "6x"});
        const ProtocolContext ctx{3, profile};
        CBar bar(ctx);
        EXPECT_TRUE(ScaleEditsEnabled(ctx, bar));
        bar.area = 1;
        // Area "6x" turns the scale edits off. An area index past the list falls back to the last
        // area, so index 9 acts like "6x".
        EXPECT_FALSE(ScaleEditsEnabled(ctx, bar));
        bar.area = 9;  // past the end: the last area
        EXPECT_FALSE(ScaleEditsEnabled(ctx, bar));
        bar.registerCount = 2;
        // Under protocol 3 the register count stays editable and keeps the value the user chose.
        EXPECT_TRUE(ApplyRegisterCountRule(ctx, bar));
        EXPECT_EQ(bar.registerCount, 2);
    }
    struct Case {
        std::uint8_t area;
        bool editable;
        std::uint8_t countAfter;
    };
    // Under protocols 20 and 23, areas D and SD keep an editable count of 2. Z and C force 1 and
    // "C_double" forces 2, and none of the three can be edited.
    const Case cases[] = {{0, true, 2}, {1, true, 2}, {2, false, 1}, {4, false, 1}, {5, false, 2}};
    const ProtocolProfile profile = WordAreas({"D", "SD", "Z", "T", "C", "C_double"});
    for (int protocol : {20, 23}) {
        const ProtocolContext ctx{protocol, profile};
        for (const auto& c : cases) {
            CBar bar(ctx);
            bar.area = c.area;
            bar.registerCount = 2;
            EXPECT_EQ(ApplyRegisterCountRule(ctx, bar), c.editable) << protocol << " " << int{c.area};
            EXPECT_EQ(bar.registerCount, c.countAfter) << protocol << " " << int{c.area};
        }
    }
}

TEST(BarTideRulesTest, HexModeClearsTheSignedOption) {
    const ProtocolProfile profile = WordAreas({"4x"});
    CBar bar(ProtocolContext{3, profile});
    bar.signedValue = 1;
    // ApplyMode returns whether the signed option stays open: true for mode 1, which keeps
    // signedValue, and false for mode 0, which clears it.
    EXPECT_TRUE(ApplyMode(bar, 1));
    EXPECT_EQ(bar.signedValue, 1);
    EXPECT_FALSE(ApplyMode(bar, 0));
    EXPECT_EQ(bar.mode, 0);
    EXPECT_EQ(bar.signedValue, 0);
}

TEST(BarTideRulesTest, NamedVariablesOfProtocol31) {
    const ProtocolProfile profile = ModuleProfile();
    const ProtocolContext ctx{31, profile};
    CBar bar(ctx);
    bar.area = 6;     // "DU"
    bar.subType = 2;  // "Op3"
    bar.address = 3;
    // Area 6 with subType 2 and address 3 gives type 0x32 and subAddress 33. namedRegisterCode
    // keeps its default 0x0101 until ApplyModuleChange runs.
    ApplyNamedVariable(ctx, bar);
    EXPECT_EQ(bar.namedRegisterType, 0x32);
    EXPECT_EQ(bar.subAddress, 33);
    EXPECT_EQ(bar.namedRegisterCode, 0x0101);  // filling the page leaves the module address
    ApplyModuleChange(ctx, bar);
    // In both cases shown here, the code holds area index + 1 in the high byte and the address in
    // the low byte: area 6 and address 3 give 0x0703, and the default area 0 and address 1 give
    // 0x0101.
    EXPECT_EQ(bar.namedRegisterCode, 0x0703);

    // Other protocols keep the fields as they are.
    const ProtocolContext modbus{3, profile};
    CBar other(modbus);
    other.area = 6;
    ApplyModuleChange(modbus, other);
    EXPECT_EQ(other.namedRegisterType, 0);
    EXPECT_EQ(other.namedRegisterCode, 0);
}

TEST(BarTideRulesTest, LayoutRanges) {
    const ProtocolProfile profile = WordAreas({"4x"});
    CBar bar(ProtocolContext{3, profile});
    bar.x = 10;
    bar.y = 20;
    // A 432 x 144 canvas is 192 x 64 dots. The position limits subtract the bar's size: 192 - 16 =
    // 176 and 64 - 48 = 16. The size limits subtract the position: 192 - 10 = 182 and 64 - 20 =
    // 44. Each size has a minimum of 16.
    LayoutRanges ranges = BarTideLayoutRanges(bar, CanvasSize{432, 144});
    EXPECT_EQ(ranges.x, (SpinRange{0, 176}));
    EXPECT_EQ(ranges.y, (SpinRange{0, 16}));
    EXPECT_EQ(ranges.width, (SpinRange{16, 182}));
    EXPECT_EQ(ranges.height, (SpinRange{16, 44}));
    // A width past the panel's would not even fit the stored byte.
    ranges = BarTideLayoutRanges(bar, CanvasSize::ForProtocol(45));
    EXPECT_EQ(ranges.x, (SpinRange{0, 112}));
    EXPECT_EQ(ranges.width, (SpinRange{16, 118}));
}

}  // namespace
}  // namespace kelvo
