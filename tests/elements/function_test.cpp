/*
 * Exercises CFunction, the function key element: its construction defaults and placement,
 * compilation into a 17- or 18-byte panel record, glyph table encoding and relocation, archive
 * storing and loading across format versions, and the value, format and protocol rules the key
 * page relies on. Compile runs ComputeCompiledSize before BuildCompiled and returns a copy of the
 * compiled bytes, so tests read the record by byte offset. Load reads one record at a chosen
 * format version and fails the test unless the whole record was consumed. SampleKey and the three
 * byte constants describe the same key, so stored records can be compared with their
 * concatenation.
 */
#include "elements/function.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "fixtures/element_records.h"
#include "fixtures/number_field_map.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

// Joins byte vectors in order; used to build expected records from the common part, the key's own
// fields, the newer fields and the 98 trailing zero bytes.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A protocol with the profile the project would build for it.
struct Protocol {
    // Members initialise in declaration order, so profile exists before ctx is built from it; the
    // profile itself is filled afterwards in the constructor body.
    explicit Protocol(int number) : ctx{number, profile} { ApplyProtocolProfile(profile, number, 1); }
    Protocol(const Protocol&) = delete;
    ProtocolProfile profile;
    ProtocolContext ctx;
};

// Sizing runs before the build, the order every test here relies on. The flags object collects
// build-wide results such as passwordInUse, which the caller can inspect afterwards.
Bytes Compile(CFunction& key, const ProtocolContext& ctx, CompileFlags& flags) {
    CompileContext cc{ctx, flags};
    key.ComputeCompiledSize();
    key.BuildCompiled(cc);
    return key.compiled;
}

// Convenience overload that builds a throwaway Protocol and CompileFlags for one compile; the
// flags are discarded.
Bytes Compile(CFunction& key, int protocol) {
    Protocol p(protocol);
    CompileFlags flags;
    return Compile(key, p.ctx, flags);
}

// The format version is set before Load because the record layout depends on it, as
// LoadsEveryVersion shows. AtEnd catches a reader that read too few bytes for that version.
CFunction Load(const Bytes& record, int version) {
    ArchiveReader r(record, testing::FactoryOf<CFunction>(0));
    r.setFormatVersion(version);
    CFunction key(0);
    key.Load(r);
    EXPECT_TRUE(r.AtEnd()) << "version " << version;
    return key;
}

// kind 4 at (10, 20), inverse, sub-address 3, "ENT" key, station 7, area 1, address 0x0102.
const Bytes kCommonPart = {4, 10, 0, 0, 0, 20, 0, 0, 0, 0, 1, 3, 6, 7, 1, 0x02, 0x01};
// hand, password, set register, coil operation 3, jump kind 1, screen 0x0304, value 70000,
// signed format.
const Bytes kOwnFields = {1, 0, 1, 2, 3, 1, 0x04, 0x03, 0x70, 0x11, 0x01, 0x00, 2, 1};
// sub-type 5, module address 0x0607, types 0x64 (register) and 0x10 (coil).
const Bytes kNewerFields = {5, 0x07, 0x06, 0x64, 0x10};

// Sets in fields the same key that kCommonPart, kOwnFields and kNewerFields encode, so
// StoredRecord can be checked against their concatenation. formatHex is set as well but is not
// part of the record.
CFunction SampleKey() {
    CFunction key(0);
    key.x = 10;
    key.y = 20;
    key.inverse = 1;
    key.subAddress = 3;
    key.symbol = 6;
    key.station = 7;
    key.area = 1;
    key.address = 0x0102;
    key.hand = 1;
    key.password = 1;
    key.action = CFunction::kSetRegister;
    key.coilOperation = 3;
    key.jumpKind = 1;
    key.jumpScreen = 0x0304;
    key.setValue = 70000;
    key.keyAction = 2;
    key.formatSigned = 1;
    key.signedValue = 1;
    key.formatHex = 1;
    key.subType = 5;
    key.namedRegisterCode = 0x0607;
    key.namedRegisterTypeRegister = 0x64;
    key.namedRegisterTypeCoil = 0x10;
    return key;
}

TEST(CFunctionTest, NewKeyCompilesToSeventeenBytes) {
    // Point{22, 45} is a pixel position. y comes out as 20 (45 x 4/9), while rect keeps the pixel
    // corner and spans 36 by 36, the plain-key size PlaceAndPictures also expects.
    CFunction key(Point{22, 45}, 0);
    EXPECT_EQ(key.Kind(), ElementKind::Function);
    EXPECT_EQ(key.x, 10);  // 22 x 4/9 = 9.8
    EXPECT_EQ(key.y, 20);
    EXPECT_EQ(key.rect, (Rect{22, 45, 58, 81}));
    EXPECT_EQ(key.symbol, 2);
    EXPECT_EQ(key.action, CFunction::kSetCoil);
    // A key created for protocol 1 starts as a screen jump instead, in line with protocol 1
    // offering no coil action.
    EXPECT_EQ(CFunction(1).action, CFunction::kScreenJump);

    // key "→" (code 6), set coil on (1), one glyph
    EXPECT_EQ(Compile(key, 0), (Bytes{10, 20, 0, 1, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0, 0, 2, 0}));
}

// A hand grows the record to 18 bytes, and bytes 16 and 17 hold indexes into tables.keySymbols.
// EncodeData appends only symbols not yet in the table: from {2} it appends kHandSymbol then 6,
// giving the hand index 1 and the key index 2. Relocate adds keyGlyphBase 4 to both, giving 5 and
// 6, and leaves bytes 0 to 15 untouched. The jump sends screen 12 in bytes 13 and 14.
TEST(CFunctionTest, JumpWithHandCompilesEighteenBytesAndItsGlyphs) {
    CFunction key(4);
    key.symbol = 6;  // "ENT"
    key.hand = 1;
    key.action = CFunction::kScreenJump;
    key.jumpScreen = 12;
    key.setValue = 99;  // not sent with a jump
    EXPECT_EQ(Compile(key, 4), (Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 7, 0x80, 0, 0, 0x00, 0x0C, 4, 0, 0}));

    ImageTables tables;
    tables.keySymbols = {2};
    key.EncodeData(tables);
    EXPECT_EQ(tables.keySymbols, (std::vector<std::uint8_t>{2, CFunction::kHandSymbol, 6}));
    EXPECT_EQ(key.compiled[16], 1);  // the hand
    EXPECT_EQ(key.compiled[17], 2);  // the key

    const Bytes before = key.compiled;
    RelocationBases bases;
    bases.keyGlyphBase = 4;
    key.Relocate(bases);
    EXPECT_EQ(key.compiled[16], 5);
    EXPECT_EQ(key.compiled[17], 6);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 16, key.compiled.begin())) << "only glyph bytes move";
}

// Two keys with symbol 9 share one table entry. The table starts empty, plain adds 9 at index 0,
// and withHand appends only kHandSymbol at index 1 while reusing index 0 for its key byte.
// Relocating with default bases leaves byte 16 at 0, so a default base adds nothing.
TEST(CFunctionTest, KeysWithTheSameSymbolShareOneGlyph) {
    CFunction plain(4);
    plain.symbol = 9;
    CFunction withHand(4);
    withHand.symbol = 9;
    withHand.hand = 1;
    Compile(plain, 4);
    Compile(withHand, 4);

    ImageTables tables;
    plain.EncodeData(tables);
    withHand.EncodeData(tables);
    EXPECT_EQ(tables.keySymbols, (std::vector<std::uint8_t>{9, CFunction::kHandSymbol}));
    EXPECT_EQ(plain.compiled[16], 0);
    EXPECT_EQ(withHand.compiled[16], 1);
    EXPECT_EQ(withHand.compiled[17], 0);

    RelocationBases none;
    plain.Relocate(none);
    EXPECT_EQ(plain.compiled[16], 0);
}

// Byte 10 carries the action code: set coil uses 1 to 4 by coil operation, a screen jump uses 0x80
// to 0x82 by jump kind, set register uses 5, and no action uses 0. Bytes 11 to 14 are big-endian:
// -2 appears as 0xFFFFFFFE, a jump sends screen 300 as 0x012C in the low two bytes, and no action
// sends zeros.
TEST(CFunctionTest, ActionCodesAndValues) {
    struct Case {
        std::uint8_t action, coilOperation, jumpKind;
        std::uint8_t code;
        Bytes bytes11to14;
    };
    const Case cases[] = {
        {CFunction::kSetCoil, CFunction::kCoilOn, 0, 1, {0xFF, 0xFF, 0xFF, 0xFE}},  // the value goes along
        {CFunction::kSetCoil, CFunction::kCoilOff, 0, 2, {0xFF, 0xFF, 0xFF, 0xFE}},
        {CFunction::kSetCoil, CFunction::kCoilInvert, 0, 3, {0xFF, 0xFF, 0xFF, 0xFE}},
        {CFunction::kSetCoil, CFunction::kCoilMomentary, 0, 4, {0xFF, 0xFF, 0xFF, 0xFE}},
        {CFunction::kScreenJump, 0, CFunction::kJumpToScreen, 0x80, {0, 0, 0x01, 0x2C}},
        {CFunction::kScreenJump, 0, CFunction::kJumpToAlarmList, 0x81, {0, 0, 0x01, 0x2C}},
        {CFunction::kScreenJump, 0, CFunction::kJumpToTimeDate, 0x82, {0, 0, 0x01, 0x2C}},
        {CFunction::kSetRegister, 0, 0, 5, {0xFF, 0xFF, 0xFF, 0xFE}},
        {CFunction::kNoAction, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CFunction key(4);
        key.action = c.action;
        key.coilOperation = c.coilOperation;
        key.jumpKind = c.jumpKind;
        key.jumpScreen = 300;
        key.setValue = -2;
        const Bytes record = Compile(key, 4);
        EXPECT_EQ(record[10], c.code) << int(c.action) << "/" << int(c.coilOperation) << "/" << int(c.jumpKind);
        EXPECT_EQ(Bytes(record.begin() + 11, record.begin() + 15), c.bytes11to14) << int(c.action);
    }

    // 70000 is 0x00011170, written big-endian after code 5, so the full 32-bit value is sent with
    // no clamping at compile time.
    CFunction key(4);
    key.action = CFunction::kSetRegister;
    key.setValue = 70000;
    const Bytes record = Compile(key, 4);
    EXPECT_EQ(Bytes(record.begin() + 10, record.begin() + 15), (Bytes{5, 0x00, 0x01, 0x11, 0x70}));
}

// Every row uses address 5 and sub-address 3, so differences come only from protocol, action and
// area. For protocol 31 the named register code 0x0102 replaces the address, and byte 4 takes the
// coil type 0x10 or the register type 0x64 depending on the action.
TEST(CFunctionTest, AddressBlockByActionAndProtocol) {
    struct Case {
        int protocol;
        std::uint8_t action;
        std::uint8_t area;
        Bytes bytes3to8;
    };
    const Case cases[] = {
        {4, CFunction::kSetCoil, 0, {1, 0x00, 0x00, 0x05, 0, 3}},       // "M"
        {11, CFunction::kSetCoil, 0, {0, 0x00, 0x00, 0x53, 0, 3}},      // 3 + 16 x 5
        {11, CFunction::kSetRegister, 0, {0, 0x02, 0x00, 0x05, 2, 3}},  // registers keep their address
        {19, CFunction::kSetCoil, 1, {1, 0x02, 0x00, 0x05, 2, 3}},      // key bits "4x", not light bits "1x"
        {23, CFunction::kSetCoil, 0, {1, 0x20, 0x00, 0x05, 0, 3}},      // key bits "M", not light bits "X"
        {2, CFunction::kSetRegister, 1, {2, 0x04, 0x00, 0x05, 4, 3}},   // "VD"
        {31, CFunction::kSetCoil, 0, {1, 0x10, 0x01, 0x02, 0, 3}},
        {31, CFunction::kSetRegister, 0, {1, 0x64, 0x01, 0x02, 4, 3}},
        {4, CFunction::kScreenJump, 0, {1, 0, 0, 0, 0, 3}},  // station and sub-address only
        {4, CFunction::kNoAction, 0, {1, 0, 0, 0, 0, 3}},
    };
    for (const auto& c : cases) {
        CFunction key(c.protocol);
        key.action = c.action;
        key.area = c.area;
        key.address = 5;
        key.subAddress = 3;
        key.namedRegisterCode = 0x0102;
        key.namedRegisterTypeCoil = 0x10;
        key.namedRegisterTypeRegister = 0x64;
        const Bytes record = Compile(key, c.protocol);
        EXPECT_EQ(Bytes(record.begin() + 3, record.begin() + 9), c.bytes3to8)
            << "protocol " << c.protocol << " action " << int(c.action);
    }
}

// Byte 2 is a bit set: inverse 0x01, double size 0x02, invisible 0x04 and password 0x40, so all
// four together give 0x47. A password also sets passwordInUse, and a fresh CompileFlags per case
// keeps that from carrying over between cases.
TEST(CFunctionTest, FlagsAndPasswordInUse) {
    struct Case {
        std::uint8_t inverse, doubleSize, invisible, password;
        std::uint8_t flags;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0x00}, {1, 0, 0, 0, 0x01}, {0, 1, 0, 0, 0x02},
        {0, 0, 1, 0, 0x04}, {0, 0, 0, 1, 0x40}, {1, 1, 1, 1, 0x47},
    };
    Protocol p4(4);
    for (const auto& c : cases) {
        CFunction key(4);
        key.inverse = c.inverse;
        key.doubleSize = c.doubleSize;
        key.invisible = c.invisible;
        key.password = c.password;
        CompileFlags flags;
        EXPECT_EQ(Compile(key, p4.ctx, flags)[2], c.flags);
        EXPECT_EQ(flags.passwordInUse, c.password == 1);
    }
}

// A hand doubles the width, and double size doubles both sides: 36x36 plain, 72x36 with a hand,
// 72x72 double, 144x72 with both. The compiled size is 17 plus one byte for the hand, and double
// size does not change it.
TEST(CFunctionTest, PlaceAndPictures) {
    struct Case {
        std::uint8_t hand, doubleSize;
        int width, height;
    };
    const Case cases[] = {{0, 0, 36, 36}, {1, 0, 72, 36}, {0, 1, 72, 72}, {1, 1, 144, 72}};
    for (const auto& c : cases) {
        CFunction key(0);
        key.hand = c.hand;
        key.doubleSize = c.doubleSize;
        key.Place(9, 9);
        EXPECT_EQ(key.rect, (Rect{9, 9, 9 + c.width, 9 + c.height}));
        key.ComputeCompiledSize();
        EXPECT_EQ(key.compiledSize, 17 + c.hand);
    }

    // Picture ids follow symbol and inverse: symbol 0 gives 334, and inverse gives 335. Symbol 19
    // when invisible gives the outline picture 393.
    CFunction key(0);
    key.symbol = 0;
    EXPECT_EQ(key.KeyPictureId(), 334);
    key.inverse = 1;
    EXPECT_EQ(key.KeyPictureId(), 335);
    EXPECT_EQ(key.HandPictureId(), 395);
    key.symbol = 19;
    key.invisible = 1;
    EXPECT_EQ(key.KeyPictureId(), 393);  // the dotted outline
}

// KeyCode maps the kKeyCount key numbers onto 0..kKeyCount-1 with no repeats, checked by sorting
// the codes and comparing each slot with its index. A number past the keys gives 0xFF and an empty
// name.
TEST(CFunctionTest, KeyCodesCoverEveryKeyOnce) {
    std::vector<int> codes;
    for (std::uint8_t k = 0; k < CFunction::kKeyCount; ++k) codes.push_back(CFunction::KeyCode(k));
    std::vector<int> sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < CFunction::kKeyCount; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(CFunction::KeyCode(6), 7);
    EXPECT_EQ(CFunction::KeyCode(12), 18);
    EXPECT_EQ(CFunction::KeyCode(20), 0xFF);
    EXPECT_EQ(CFunction::KeyName(6), "‘ENT’键");
    EXPECT_EQ(CFunction::KeyName(18), "‘+/-’键");
    EXPECT_TRUE(CFunction::KeyName(20).empty());
}

// SetMode(2, which) writes 2 into the one field picked by which: 1 picks action, 2 coilOperation
// and 3 jumpKind. 0 and 4 leave all three at the protocol 0 starting values, and every case sets
// mode to 1.
TEST(CFunctionTest, SetModeChoosesTheField) {
    struct Case {
        int which;
        std::uint8_t action, coilOperation, jumpKind;
    };
    const Case cases[] = {{1, 2, 0, 0}, {2, 0, 2, 0}, {3, 0, 0, 2}, {0, 0, 0, 0}, {4, 0, 0, 0}};
    for (const auto& c : cases) {
        CFunction key(0);
        key.SetMode(2, c.which);
        EXPECT_EQ(key.action, c.action) << c.which;
        EXPECT_EQ(key.coilOperation, c.coilOperation) << c.which;
        EXPECT_EQ(key.jumpKind, c.jumpKind) << c.which;
        EXPECT_EQ(key.mode, 1) << c.which;
    }
}

// The stored record is the three parts followed by 98 zero bytes.
TEST(CFunctionTest, StoresTheNewestRecord) {
    EXPECT_EQ(testing::StoredRecord(SampleKey()), Concat({kCommonPart, kOwnFields, kNewerFields, Bytes(98, 0)}));
}

// Version 1 and 10 records lack the newer fields, which load as zero; versions 11 and later read
// them. rect is rebuilt at load from x and y: (10, 20) becomes the pixel corner (23, 45), and the
// hand makes the key 72 wide.
TEST(CFunctionTest, LoadsEveryVersion) {
    struct Case {
        int version;
        bool hasNewerFields;
    };
    const Case cases[] = {{1, false}, {10, false}, {11, true}, {12, true}, {13, true}};
    for (const auto& c : cases) {
        const Bytes record = c.hasNewerFields ? Concat({kCommonPart, kOwnFields, kNewerFields, Bytes(98, 0)})
                                              : Concat({kCommonPart, kOwnFields, Bytes(98, 0)});
        const CFunction key = Load(record, c.version);
        EXPECT_EQ(key.x, 10);
        EXPECT_EQ(key.inverse, 1);
        EXPECT_EQ(key.subAddress, 3);
        EXPECT_EQ(key.symbol, 6);
        EXPECT_EQ(key.station, 7);
        EXPECT_EQ(key.address, 0x0102);
        EXPECT_EQ(key.hand, 1);
        EXPECT_EQ(key.invisible, 0);
        EXPECT_EQ(key.password, 1);
        EXPECT_EQ(key.action, CFunction::kSetRegister);
        EXPECT_EQ(key.coilOperation, 3);
        EXPECT_EQ(key.jumpKind, 1);
        EXPECT_EQ(key.jumpScreen, 0x0304);
        EXPECT_EQ(key.setValue, 70000);
        EXPECT_EQ(key.keyAction, 2);
        EXPECT_EQ(key.formatSigned, 1);
        EXPECT_EQ(key.subType, c.hasNewerFields ? 5 : 0) << c.version;
        EXPECT_EQ(key.namedRegisterCode, c.hasNewerFields ? 0x0607 : 0) << c.version;
        EXPECT_EQ(key.namedRegisterTypeRegister, c.hasNewerFields ? 0x64 : 0) << c.version;
        EXPECT_EQ(key.namedRegisterTypeCoil, c.hasNewerFields ? 0x10 : 0) << c.version;
        EXPECT_EQ(key.rect, (Rect{23, 45, 95, 81})) << "placed from x, y with the hand";
    }
}

// Loading at version 13 and storing again must reproduce the bytes exactly. So must a round trip
// through ArchiveWriter::Object and ObjectOf, which gets its element from the reader's factory.
TEST(CFunctionTest, StoreLoadStoreIsByteExact) {
    const Bytes first = testing::StoredRecord(SampleKey());
    EXPECT_EQ(testing::StoredRecord(Load(first, 13)), first);

    ArchiveWriter w;
    w.Object(SampleKey());
    ArchiveReader r(w.bytes(), testing::FactoryOf<CFunction>(0));
    auto key = r.ObjectOf<CFunction>("element");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(testing::StoredRecord(*key), first);
}

// VisitFields reads 23 named values from the source. With writing set it pushes them into a key
// made for protocol 1, whose record then matches, so the visited fields alone determine the stored
// record.
TEST(CFunctionTest, VisitedFieldsDetermineTheRecord) {
    CFunction source = SampleKey();
    testing::NumberFieldMap fields;
    source.VisitFields(fields);
    EXPECT_EQ(fields.values.size(), 23u);
    EXPECT_EQ(fields.values.count("formatHex"), 0u) << "not stored";

    CFunction target(1);
    fields.writing = true;
    target.VisitFields(fields);
    EXPECT_EQ(testing::StoredRecord(target), testing::StoredRecord(source));
}

// Each cut length must make Load throw FormatError: 3 bytes, 4 bytes past the common part, and one
// byte short of the whole record. A symbol equal to kKeyCount loads and stores back unchanged but
// is reported once by UnusualValues; the sample key reports nothing.
TEST(CFunctionTest, RejectsCutRecordsAndKeepsKeyNumbersPastTheKeys) {
    const Bytes whole = testing::StoredRecord(SampleKey());
    for (std::size_t cut : {std::size_t{3}, kCommonPart.size() + 4, whole.size() - 1}) {
        ArchiveReader r(std::span(whole.data(), cut), testing::FactoryOf<CFunction>(0));
        CFunction key(0);
        EXPECT_THROW(key.Load(r), FormatError) << cut;
    }
    // A key number past the 20 keys opens and saves back; it has no key code, so the build refuses it.
    Bytes badKey = whole;
    badKey[12] = CFunction::kKeyCount;  // symbol
    ArchiveReader r(badKey, testing::FactoryOf<CFunction>(0));
    CFunction key(0);
    key.Load(r);
    EXPECT_EQ(testing::StoredRecord(key), badKey);
    const auto notes = key.UnusualValues();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].value, CFunction::kKeyCount);
    EXPECT_EQ(notes[0].effect, StoredValueNote::Effect::RefusedAtCompile);
    EXPECT_TRUE(SampleKey().UnusualValues().empty());
}

// Clone copies every stored field and the rect but not the compiled record. formatHex comes back
// as 0 while signedValue stays 1.
TEST(CFunctionTest, CopyKeepsEveryStoredFieldAndNoRecord) {
    CFunction key = SampleKey();
    key.SetPosition(10, 20);
    Compile(key, 4);
    ASSERT_TRUE(key.HasCompiled());

    const auto copy = key.Clone();
    auto* copied = dynamic_cast<CFunction*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Kind(), ElementKind::Function);
    EXPECT_EQ(copied->symbol, 6) << "the copy binds the same key";
    EXPECT_EQ(copied->signedValue, 1);
    EXPECT_EQ(copied->formatHex, 0);
    EXPECT_EQ(copied->rect, key.rect);
    EXPECT_FALSE(copied->HasCompiled());
    EXPECT_EQ(testing::StoredRecord(*copied), testing::StoredRecord(key));
}

// The range comes from the area's width under the protocol's profile and from keyAction. Unsigned
// and HEX share 0 to 2^n - 1, signed spans the two's-complement range, and a protocol with no
// register area gives {0, 0}.
TEST(CFunctionTest, SetValueRangeByAreaAndFormat) {
    struct Case {
        int protocol;
        std::uint8_t area;
        std::uint8_t format;
        CLightFunc::Range range;
    };
    const Case cases[] = {
        {4, 0, 0, {0, 65535}},       // "D", unsigned
        {4, 0, 1, {0, 65535}},       // HEX
        {4, 0, 2, {-32768, 32767}},  // signed
        {2, 1, 0, {0, 4294967295}},  // "VD": 32 bits
        {2, 1, 2, {-2147483648LL, 2147483647}},
        {1, 0, 0, {0, 255}},          // "B": one byte
        {31, 0, 2, {-32768, 32767}},  // always 16 bits
        {0, 0, 0, {0, 0}},            // no register area at all
    };
    for (const auto& c : cases) {
        Protocol p(c.protocol);
        CFunction key(c.protocol);
        key.area = c.area;
        key.keyAction = c.format;
        EXPECT_EQ(key.SetValueRange(p.ctx), c.range) << "protocol " << c.protocol << " format " << int(c.format);
    }

    // ClampSetValue limits a value to that range. In 32-bit area 1, 4294967295 returns -1 and -5
    // returns 0. In 16-bit area 0, 70000 clips to 65535, and once the format is signed -40000
    // clips to -32768.
    Protocol p2(2);
    CFunction key(2);
    key.area = 1;
    EXPECT_EQ(key.ClampSetValue(4294967295, p2.ctx), -1) << "keeps the 32-bit pattern";
    EXPECT_EQ(key.ClampSetValue(-5, p2.ctx), 0);
    key.area = 0;  // "VW"
    EXPECT_EQ(key.ClampSetValue(70000, p2.ctx), 65535);
    key.keyAction = 2;
    EXPECT_EQ(key.ClampSetValue(-40000, p2.ctx), -32768);
}

// Format index 0 is unsigned, 1 is HEX and 2 is signed. ApplyNumberFormat stores the index in
// keyAction and rewrites formatSigned, formatHex and signedValue from it, clearing flags that were
// set beforehand.
TEST(CFunctionTest, NumberFormatSetsItsFlags) {
    struct Case {
        std::uint8_t index, formatSigned, formatHex, signedValue;
    };
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 1, 0, 1}};
    for (const auto& c : cases) {
        CFunction key(0);
        key.formatHex = 1;
        key.signedValue = 1;
        key.ApplyNumberFormat(c.index);
        EXPECT_EQ(key.keyAction, c.index);
        EXPECT_EQ(key.formatSigned, c.formatSigned) << int(c.index);
        EXPECT_EQ(key.formatHex, c.formatHex) << int(c.index);
        EXPECT_EQ(key.signedValue, c.signedValue) << int(c.index);
    }
}

// ApplyInvisible clears hand, inverse and double size only while invisible is set.
TEST(CFunctionTest, InvisibleKeyDropsHandInverseAndDoubleSize) {
    CFunction key(0);
    key.hand = key.inverse = key.doubleSize = 1;
    key.ApplyInvisible();
    EXPECT_EQ(key.hand, 1) << "visible keys keep them";
    key.invisible = 1;
    key.ApplyInvisible();
    EXPECT_EQ(key.hand, 0);
    EXPECT_EQ(key.inverse, 0);
    EXPECT_EQ(key.doubleSize, 0);
}

// ApplyProtocolRestrictions changes protocol 1 keys: set coil becomes a screen jump, time/date
// becomes a jump to a screen, and coilOperation reads 4. Set register is kept, and under protocol
// 4 action, jump kind and coil operation stay as they were.
TEST(CFunctionTest, ProtocolOneHasNoCoilAndNoTimeDate) {
    CFunction coil(1);
    coil.action = CFunction::kSetCoil;
    coil.jumpKind = CFunction::kJumpToTimeDate;
    coil.ApplyProtocolRestrictions(1);
    EXPECT_EQ(coil.action, CFunction::kScreenJump);
    EXPECT_EQ(coil.jumpKind, CFunction::kJumpToScreen);
    EXPECT_EQ(coil.coilOperation, 4);

    CFunction reg(1);
    reg.action = CFunction::kSetRegister;
    reg.ApplyProtocolRestrictions(1);
    EXPECT_EQ(reg.action, CFunction::kSetRegister);

    CFunction other(4);
    other.jumpKind = CFunction::kJumpToTimeDate;
    other.ApplyProtocolRestrictions(4);
    EXPECT_EQ(other.action, CFunction::kSetCoil);
    EXPECT_EQ(other.jumpKind, CFunction::kJumpToTimeDate);
    EXPECT_EQ(other.coilOperation, 0);
}

// Under protocol 31, ApplyNamedVariable fills the named register from area, subType and address,
// choosing the coil or register type by action. A coil at address 4 gets type 0x10, sub-address 2
// and code 0x0704; a register at address 1 gets type 0x32, sub-address 33 and code 0x0701. A jump
// gets no code.
TEST(CFunctionTest, NamedVariableOfProtocolThirtyOneByAction) {
    Protocol p31(31);
    CFunction coil(31);
    coil.action = CFunction::kSetCoil;
    coil.area = 5;     // "DU" among the key bit areas
    coil.subType = 1;  // "Inv2"
    coil.address = 4;
    coil.ApplyNamedVariable(p31.ctx);
    EXPECT_EQ(coil.namedRegisterTypeCoil, 0x10);
    EXPECT_EQ(coil.namedRegisterTypeRegister, 0);
    EXPECT_EQ(coil.subAddress, 2);
    EXPECT_EQ(coil.namedRegisterCode, 0x0704);

    CFunction reg(31);
    reg.action = CFunction::kSetRegister;
    reg.area = 6;     // "DU" among the word areas
    reg.subType = 2;  // "Op3"
    reg.address = 1;
    reg.ApplyNamedVariable(p31.ctx);
    EXPECT_EQ(reg.namedRegisterTypeRegister, 0x32);
    EXPECT_EQ(reg.namedRegisterTypeCoil, 0);
    EXPECT_EQ(reg.subAddress, 33);
    EXPECT_EQ(reg.namedRegisterCode, 0x0701);

    CFunction jump(31);
    jump.action = CFunction::kScreenJump;
    jump.ApplyNamedVariable(p31.ctx);
    EXPECT_EQ(jump.namedRegisterCode, 0);
}

}  // namespace
}  // namespace kelvo
