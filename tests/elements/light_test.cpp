/*
 * Tests the light element from creation through compiling, placing, storing, loading, field
 * visiting and copying, with extra cases for the named variables of protocol 31. The helpers build
 * a protocol context from the project's profile, compile with default flags, and load a record at
 * a chosen format version while checking that the reader used every byte. kCommonPart, the bit
 * offset byte 5, kNewerFields and SampleLight describe one light. Later tests store, load and
 * compare that light byte for byte.
 */
#include "elements/light.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixtures/element_records.h"
#include "fixtures/number_field_map.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

// Joins the parts in the given order. Tests use it to build expected stored records: the common
// part, then the bit offset byte, then the newer fields when present, then 50 zero bytes.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A protocol with the profile the project would build for it.
struct Protocol {
    // profile is declared before ctx, so it is built first and ctx can be made from it. The
    // profile is filled in the constructor body, after ctx exists.
    explicit Protocol(int number) : ctx{number, profile} { ApplyProtocolProfile(profile, number, 1); }
    Protocol(const Protocol&) = delete;
    ProtocolProfile profile;
    ProtocolContext ctx;
};

// Sizes the record before building it, then returns the element's compiled bytes by value. The
// element keeps its own compiled record, which later tests check with HasCompiled.
Bytes Compile(CBase& element, const ProtocolContext& ctx) {
    CompileFlags flags;
    CompileContext cc{ctx, flags};
    element.ComputeCompiledSize();
    element.BuildCompiled(cc);
    return element.compiled;
}

// The record is read into a light made with protocol 0. The AtEnd check fails if a version reads
// fewer or more bytes than the record holds, so a wrong padding length shows up for each version.
CLight Load(const Bytes& record, int version) {
    ArchiveReader r(record, testing::FactoryOf<CLight>(0));
    r.setFormatVersion(version);
    CLight light(0);
    light.Load(r);
    EXPECT_TRUE(r.AtEnd()) << "version " << version;
    return light;
}

// kind 3 at (10, 20), double size, negative logic, sub-address 3, square, station 7, area 1,
// address 0x0102 and the light's own fields (bit offset 5, sub-type 2, type 0x32, code 0x0405).
const Bytes kCommonPart = {3, 10, 0, 0, 0, 20, 0, 0, 0, 1, 1, 3, 1, 7, 1, 0x02, 0x01};
// Sub-type 2, named register type 0x32, then the named register code low byte first (0x0405 as
// 0x05, 0x04). Records for versions 1 and 10 leave these four bytes out.
const Bytes kNewerFields = {2, 0x32, 0x05, 0x04};

// Sets every field to the values encoded in kCommonPart, the bit offset byte {5} and kNewerFields,
// so storing this light gives those bytes.
CLight SampleLight() {
    CLight light(0);
    light.x = 10;
    light.y = 20;
    light.doubleSize = 1;
    light.inverse = 1;
    light.subAddress = 3;
    light.symbol = CLight::kSquare;
    light.station = 7;
    light.area = 1;
    light.address = 0x0102;
    light.bitOffset = 5;
    light.subType = 2;
    light.namedRegisterType = 0x32;
    light.namedRegisterCode = 0x0405;
    return light;
}

TEST(CLightTest, NewLightDefaults) {
    const CLight plain(Point{20, 29}, 5);
    EXPECT_EQ(plain.Kind(), ElementKind::Light);
    // The rectangle keeps the given point and spans 36 on each side (56 − 20), while x and y hold
    // the scaled values rounded to the nearest integer.
    EXPECT_EQ(plain.x, 9);   // 20 x 4/9 = 8.9
    EXPECT_EQ(plain.y, 13);  // 29 x 4/9 = 12.9
    EXPECT_EQ(plain.rect, (Rect{20, 29, 56, 65}));
    EXPECT_EQ(plain.station, 0);
    EXPECT_EQ(plain.address, 16);
    EXPECT_EQ(plain.symbol, CLight::kRound);
    EXPECT_EQ(plain.namedRegisterCode, 0);

    // A light made for protocol 31 starts with named code 0x0101, address 1 and sub-address 1,
    // where a protocol-5 light has code 0 and address 16.
    const CLight named(31);
    EXPECT_EQ(named.namedRegisterCode, 0x0101);
    EXPECT_EQ(named.address, 1);
    EXPECT_EQ(named.subAddress, 1);
}

TEST(CLightTest, LampGlyphsAndPictureFollowShapeAndLogic) {
    struct Case {
        std::uint8_t shape, logic;
        std::uint8_t glyph10, glyph11;
        std::int32_t picture;
    };
    // The inverse flag swaps the two glyphs of a shape: round uses 0 and 1, square uses 2 and 3.
    // The picture runs 330 to 333 as round normal, round negative, square normal, square negative.
    const Case cases[] = {
        {CLight::kRound, 0, 0, 1, 330},
        {CLight::kRound, 1, 1, 0, 331},
        {CLight::kSquare, 0, 2, 3, 332},
        {CLight::kSquare, 1, 3, 2, 333},
    };
    Protocol p4(4);
    for (const auto& c : cases) {
        CLight light(4);
        light.x = 10;
        light.y = 20;
        light.symbol = c.shape;
        light.inverse = c.logic;
        // x and y fill bytes 0 and 1, and the lamp glyphs fill bytes 10 and 11.
        const Bytes expected = {10, 20, 0, 1, 0, 0, 0, 0, 0, 0, c.glyph10, c.glyph11};
        EXPECT_EQ(Compile(light, p4.ctx), expected) << int(c.shape) << "/" << int(c.logic);
        EXPECT_EQ(light.PictureId(), c.picture);
    }
}

TEST(CLightTest, CompiledAddressByProtocol) {
    struct Case {
        int protocol;
        std::uint8_t area;
        std::uint16_t address;
        std::uint8_t subAddress;
        Bytes bytes3to8;
    };
    const Case cases[] = {
        // bit number through the word: 3 + 16 x 5 = 83
        {11, 0, 5, 3, {0, 0x00, 0x00, 0x53, 0, 3}},    {12, 0, 5, 3, {1, 0x00, 0x00, 0x53, 0, 3}},
        {18, 0, 5, 3, {0, 0x00, 0x00, 0x53, 0, 3}},    {22, 0, 5, 3, {0, 0x00, 0x00, 0x53, 0, 3}},
        {22, 0, 5000, 3, {0, 0x00, 0x38, 0x83, 0, 3}},  // 80003 keeps its low 16 bits
        {4, 0, 5, 3, {1, 0x00, 0x00, 0x05, 0, 3}},     {3, 1, 0x1234, 0, {1, 0x80, 0x12, 0x34, 0, 0}},  // "1x"
        {19, 3, 7, 2, {1, 0x02, 0x00, 0x07, 2, 2}},  // "4x": two bytes per register
    };
    // Bytes 3 to 8 follow the layout of the address-block tests: station, area code, address high
    // then low, width times register count, sub-address. Under protocols 11, 12, 18 and 22 the
    // address becomes a bit number. For example, 3 + 16 × 5000 = 80003 = 0x13883, and only 0x3883
    // is kept. Protocol 4 writes the address 5 unchanged.
    for (const auto& c : cases) {
        Protocol p(c.protocol);
        CLight light(c.protocol);
        light.area = c.area;
        light.address = c.address;
        light.subAddress = c.subAddress;
        const Bytes record = Compile(light, p.ctx);
        ASSERT_EQ(record.size(), 12u);
        EXPECT_EQ(Bytes(record.begin() + 3, record.begin() + 9), c.bytes3to8) << c.protocol;
    }
}

TEST(CLightTest, ProtocolThirtyOneCompilesItsVariable) {
    Protocol p31(31);
    CLight light(31);
    light.namedRegisterType = 0x32;
    light.namedRegisterCode = 0x0305;
    light.bitOffset = 4;
    light.doubleSize = 1;
    const Bytes record = Compile(light, p31.ctx);
    // The named register type takes the area-code byte 4, and the named code 0x0305 takes the two
    // address bytes high first. Bit offset 4 lands in byte 9.
    EXPECT_EQ(record, (Bytes{0, 0, 2, 1, 0x32, 0x03, 0x05, 2, 1, 4, 0, 1}));
}

TEST(CLightTest, PlaceCoversSixteenOrThirtyTwoDots) {
    CLight light(0);
    // A single-size light spans 36 (45 − 9), and a double-size light spans 72 (81 − 9).
    light.Place(9, 18);
    EXPECT_EQ(light.rect, (Rect{9, 18, 45, 54}));
    // The maxima fit the 4/9 scaling. The canvas 432 × 144 becomes 192 × 64, so the limits are 192
    // − 16 = 176 and 64 − 16 = 48. At double size, 288 × 144 becomes 128 × 64, giving 128 − 32 =
    // 96 and 64 − 32 = 32.
    EXPECT_EQ(light.XSpinRange(CanvasSize{432, 144}), (CLightFunc::Range{0, 176}));
    EXPECT_EQ(light.YSpinRange(CanvasSize{432, 144}), (CLightFunc::Range{0, 48}));
    light.doubleSize = 1;
    light.Place(9, 18);
    EXPECT_EQ(light.rect, (Rect{9, 18, 81, 90}));
    EXPECT_EQ(light.XSpinRange(CanvasSize{288, 144}), (CLightFunc::Range{0, 96}));
    EXPECT_EQ(light.YSpinRange(CanvasSize{288, 144}), (CLightFunc::Range{0, 32}));
}

TEST(CLightTest, StoresTheNewestRecord) {
    EXPECT_EQ(testing::StoredRecord(SampleLight()), Concat({kCommonPart, {5}, kNewerFields, Bytes(50, 0)}));
}

TEST(CLightTest, LoadsEveryVersion) {
    struct Case {
        int version;
        bool hasNewerFields;
    };
    // Versions 1 and 10 have no sub-type or named-register fields, and those fields load as 0.
    // From version 11 on the four bytes are present. Every version ends with 50 zero bytes.
    const Case cases[] = {{1, false}, {10, false}, {11, true}, {12, true}, {13, true}};
    for (const auto& c : cases) {
        const Bytes record = c.hasNewerFields ? Concat({kCommonPart, {5}, kNewerFields, Bytes(50, 0)})
                                              : Concat({kCommonPart, {5}, Bytes(50, 0)});
        const CLight light = Load(record, c.version);
        EXPECT_EQ(light.x, 10);
        EXPECT_EQ(light.y, 20);
        EXPECT_EQ(light.doubleSize, 1);
        EXPECT_EQ(light.inverse, 1);
        EXPECT_EQ(light.subAddress, 3);
        EXPECT_EQ(light.symbol, CLight::kSquare);
        EXPECT_EQ(light.station, 7);
        EXPECT_EQ(light.area, 1);
        EXPECT_EQ(light.address, 0x0102);
        EXPECT_EQ(light.bitOffset, 5);
        EXPECT_EQ(light.subType, c.hasNewerFields ? 2 : 0) << c.version;
        EXPECT_EQ(light.namedRegisterType, c.hasNewerFields ? 0x32 : 0) << c.version;
        EXPECT_EQ(light.namedRegisterCode, c.hasNewerFields ? 0x0405 : 0) << c.version;
        // The double-size light at x 10, y 20 scales back to 22.5 → 23 and 45, then spans 72 on
        // each side.
        EXPECT_EQ(light.rect, (Rect{23, 45, 95, 117})) << "placed from x, y after loading";
    }
}

TEST(CLightTest, StoreLoadStoreIsByteExact) {
    const Bytes first = testing::StoredRecord(SampleLight());
    // The record is loaded at version 13, the newest one exercised here, and storing it again must
    // reproduce the same bytes.
    EXPECT_EQ(testing::StoredRecord(Load(first, 13)), first);
}

TEST(CLightTest, VisitedFieldsDetermineTheRecord) {
    CLight source = SampleLight();
    testing::NumberFieldMap fields;
    source.VisitFields(fields);
    // Thirteen fields are visited. Writing them into a light made for protocol 31, whose defaults
    // differ, must rebuild the same record, so the visited set covers every stored field.
    EXPECT_EQ(fields.values.size(), 13u);
    EXPECT_EQ(fields.values.at("namedRegisterCode"), 0x0405);

    CLight target(31);
    fields.writing = true;
    target.VisitFields(fields);
    EXPECT_EQ(testing::StoredRecord(target), testing::StoredRecord(source));
}

TEST(CLightTest, RoundTripThroughObjectTags) {
    ArchiveWriter w;
    w.Object(SampleLight());
    ArchiveReader r(w.bytes(), testing::FactoryOf<CLight>(0));
    // The writer tags the object, and the reader rebuilds it through the CLight factory under the
    // "element" tag.
    auto light = r.ObjectOf<CLight>("element");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(testing::StoredRecord(*light), testing::StoredRecord(SampleLight()));
}

TEST(CLightTest, RejectsCutRecordsAndShowsShapesPastSquareAsSquare) {
    const Bytes whole = testing::StoredRecord(SampleLight());
    // Cuts inside the common part, right after it (17 bytes), and one byte short of the whole
    // record must each throw FormatError.
    for (std::size_t cut : {std::size_t{5}, kCommonPart.size(), whole.size() - 1}) {
        ArchiveReader r(std::span(whole.data(), cut), testing::FactoryOf<CLight>(0));
        CLight light(0);
        EXPECT_THROW(light.Load(r), FormatError) << cut;
    }
    Bytes oddShape = whole;
    // Byte 12 is the symbol field of kCommonPart. The value 2 is kept as loaded and stored back
    // unchanged. It is drawn with the square's glyphs and picture, and reported by exactly one
    // ShownAsLast note.
    oddShape[12] = 2;  // symbol: only round and square exist
    ArchiveReader r(oddShape, testing::FactoryOf<CLight>(0));
    CLight light(0);
    light.Load(r);
    EXPECT_EQ(light.symbol, 2);
    EXPECT_EQ(testing::StoredRecord(light), oddShape);
    EXPECT_EQ(light.LampGlyph(0), 2 + light.inverse);  // the square lamp's glyphs
    EXPECT_EQ(light.PictureId(), 332 + light.inverse);
    const auto notes = light.UnusualValues();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].effect, StoredValueNote::Effect::ShownAsLast);
}

TEST(CLightTest, CopyTakesTheStoredFieldsAndNoRecord) {
    Protocol p4(4);
    CLight light = SampleLight();
    light.SetPosition(10, 20);
    Compile(light, p4.ctx);
    ASSERT_TRUE(light.HasCompiled());

    // The clone keeps the kind, the rectangle and every stored field, but starts with no compiled
    // record.
    const auto copy = light.Clone();
    auto* copied = dynamic_cast<CLight*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Kind(), ElementKind::Light);
    EXPECT_EQ(copied->rect, light.rect);
    EXPECT_FALSE(copied->HasCompiled());
    EXPECT_EQ(testing::StoredRecord(*copied), testing::StoredRecord(light));
}

TEST(CLightTest, BitOffsetRangeFollowsTheRegisterWidth) {
    struct Case {
        int protocol;
        std::uint8_t area;
        std::uint8_t namedType;
        CLightFunc::Range range;
    };
    // The largest offset is 8 times the bytes per register, minus 1: 3x has 2 bytes, so 0 to 15.
    // VD and named type 0x64 have 4 bytes, so 0 to 31. A type of width 0 such as 0x10 allows only
    // bit 0.
    const Case cases[] = {
        {19, 0, 0, {0, 15}},                            // "3x"
        {2, 1, 0, {0, 31}},                             // "VD"
        {1, 0, 0, {0, 7}},                              // "B"
        {31, 0, 0x64, {0, 31}}, {31, 0, 0x10, {0, 0}},  // no bytes per register: bit 0 only
    };
    for (const auto& c : cases) {
        Protocol p(c.protocol);
        CLight light(c.protocol);
        light.area = c.area;
        light.namedRegisterType = c.namedType;
        EXPECT_EQ(light.BitOffsetRange(p.ctx), c.range) << c.protocol;
    }
}

TEST(CLightTest, NamedVariableOfProtocolThirtyOne) {
    Protocol p31(31);
    CLight light(31);
    light.area = 4;     // "DI"
    light.subType = 2;  // "Value" among DI's bit parameters
    light.address = 3;
    // Module DI with parameter "Value" gives type 0x10 and number 69, which goes into the
    // sub-address. The code 0x0603 is DI's module code 6 followed by the address 3, as
    // ModuleAddress builds it.
    light.ApplyNamedVariable(p31.ctx);
    EXPECT_EQ(light.namedRegisterType, 0x10);
    EXPECT_EQ(light.subAddress, 69);
    EXPECT_EQ(light.namedRegisterCode, 0x0603);

    Protocol p4(4);
    CLight other(4);
    // Outside protocol 31 the three named fields are all set to 0.
    other.ApplyNamedVariable(p4.ctx);
    EXPECT_EQ(other.namedRegisterType, 0);
    EXPECT_EQ(other.subAddress, 0);
    EXPECT_EQ(other.namedRegisterCode, 0);
}

}  // namespace
}  // namespace kelvo
