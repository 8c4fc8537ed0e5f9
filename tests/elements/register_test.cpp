/*
 * Checks the CRegister element across its whole life. The tests cover defaults that depend on the
 * protocol and come from both constructors, and conversion between panel dots and canvas pixels.
 * They also cover display width and sample text, the compiled record and the flags compiling sets,
 * and the versioned file record as it is written, loaded, cloned and visited field by field.
 * Compile must call ComputeCompiledSize before BuildCompiled, and it checks that the two agree.
 * FullRegister and FullRecord pair one register with its exact stored bytes, so the storage tests
 * can compare whole records.
 */
#include "elements/register.h"

#include <gtest/gtest.h>

#include <functional>

#include "elements/plc_address.h"
#include "fixtures/element_records.h"
#include "fixtures/recording_prompter.h"
#include "protocols/protocol_profile.h"
#include "support/format_error.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

// A protocol with its freshly built profile.
struct Protocol {
    explicit Protocol(int p) : number(p) { ApplyProtocolProfile(profile, p, 1); }
    ProtocolContext ctx() const { return {number, profile}; }
    int number;
    ProtocolProfile profile;
};

// The size is computed first, so the check after building catches a record whose length differs
// from the announced size. The flags are taken by reference so callers can read what compiling
// set.
Bytes Compile(CRegister& r, const Protocol& p, CompileFlags& flags) {
    CompileContext ctx{p.ctx(), flags};
    r.ComputeCompiledSize();
    r.BuildCompiled(ctx);
    EXPECT_EQ(r.compiled.size(), r.compiledSize);
    return r.compiled;
}

Bytes Compile(CRegister& r, const Protocol& p) {
    CompileFlags flags;
    return Compile(r, p, flags);
}

// Joins two big-endian 16-bit halves, high half first, into a signed 32-bit value, matching how
// the compiled limits are read below.
std::int32_t I32At(const Bytes& record, std::size_t at) {
    return static_cast<std::int32_t>(std::uint32_t{GetU16BE(record, at)} << 16 | GetU16BE(record, at + 2));
}

// The version is set before Load because it decides whether the variable fields are read. AtEnd
// confirms that every byte was consumed.
void LoadFrom(CRegister& r, const Bytes& bytes, int version) {
    ArchiveReader reader(bytes, testing::FactoryOf<CRegister>(3));
    reader.setFormatVersion(version);
    r.Load(reader);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(CRegisterTest, NewRegisterDefaultsByProtocol) {
    struct Case {
        int protocol;
        std::uint8_t station;
        std::uint16_t address;
        std::int32_t upper;  // 2^(8w) - 1 kept in 32 bits
    };
    const Case cases[] = {
        {3, 1, 0, 65535},     // "4x": a 16-bit register; the register does not take the base's address 1
        {7, 1, 1024, 65535},  // octal data registers start at 1024
        {5, 0, 0, 65535},     // not the base's address 16
        {1, 1, 0, 255},       // "B": byte registers
        {17, 0, 0, -1},       // "R": 32-bit registers, all bits set
        {31, 1, 0, 65535},    // named variables count as 16-bit
        {47, 1, 0, 0},        // no register areas: no bytes
    };
    for (const auto& c : cases) {
        const Protocol p(c.protocol);
        // The protocol-number constructor and the canvas-point constructor must give identical
        // defaults.
        for (const CRegister& r : {CRegister(c.protocol), CRegister(p.ctx(), Point{0, 0})}) {
            EXPECT_EQ(r.kind, 2) << c.protocol;
            EXPECT_EQ(r.station, c.station) << c.protocol;
            EXPECT_EQ(r.address, c.address) << c.protocol;
            EXPECT_EQ(r.inputUpper, c.upper) << c.protocol;
            EXPECT_EQ(r.engUpper, c.upper) << c.protocol;
            EXPECT_EQ(r.inputLower, 0);
            EXPECT_EQ(r.engLower, 0);
            EXPECT_EQ(r.digits, 5);
            EXPECT_EQ(r.decimals, 0);
            EXPECT_EQ(r.mode, 1);
            EXPECT_EQ(r.signedValue, 0);
            EXPECT_EQ(r.limitsOn | r.entry | r.password | r.dataMode, 0);
        }
    }
}

TEST(CRegisterTest, CanvasPointGivesPositionAndRectangle) {
    const Protocol p(3);
    const CRegister r(p.ctx(), Point{100, 50});
    EXPECT_EQ(r.x, 44);  // 100 x 4/9 = 44.4
    EXPECT_EQ(r.y, 22);  // 50 x 4/9 = 22.2
    // The rect keeps the canvas point as given and spans five characters of 18 by 36 pixels.
    EXPECT_EQ(r.rect, (Rect{100, 50, 100 + 5 * 18, 50 + 36}));
}

TEST(CRegisterTest, WidthAndSample) {
    struct Case {
        std::uint8_t digits, decimals, signedValue, doubleSize;
        int canvasChars;
        std::uint8_t recordChars;
        const char* sample;
    };
    // Width is the digits, plus one for the point when there are decimals, plus one for a sign,
    // plus a leading 0 when the decimals reach the digits. For example, 4 digits, 4 decimals and a
    // sign give "-0.1234", which is 7 characters.
    const Case cases[] = {
        {5, 0, 0, 0, 5, 5, "12345"},
        {5, 2, 0, 0, 6, 6, "123.45"},
        {5, 2, 1, 0, 7, 7, "-123.45"},
        {3, 3, 0, 0, 5, 5, "0.123"},
        {4, 4, 1, 0, 7, 7, "-0.1234"},
        {10, 0, 0, 1, 10, 10, "1234567890"},
        {10, 1, 0, 0, 11, 11, "123456789.0"},
        // Decimals past the digits: the canvas leaves the decimal part out, the record keeps "0.".
        {3, 5, 0, 0, 3, 5, "0.123"},
    };
    for (const auto& c : cases) {
        CRegister r(3);
        r.digits = c.digits;
        r.decimals = c.decimals;
        r.signedValue = c.signedValue;
        r.doubleSize = c.doubleSize;
        EXPECT_EQ(r.CanvasWidthChars(), c.canvasChars) << c.sample;
        EXPECT_EQ(r.RecordWidthChars(), c.recordChars) << c.sample;
        EXPECT_EQ(r.SampleText(), c.sample);
        // Place takes canvas pixels. Each character is 18 by 36, doubled in both directions when
        // doubleSize is set.
        r.Place(9, 18);
        const int scale = c.doubleSize + 1;
        EXPECT_EQ(r.rect, (Rect{9, 18, 9 + c.canvasChars * 18 * scale, 18 + 36 * scale})) << c.sample;
    }
}

TEST(CRegisterTest, PlacingWithTooManyDecimalsIsReported) {
    RecordingPrompter prompter;
    CRegister r(3);
    r.digits = 3;
    r.decimals = 3;
    // Decimals equal to the digits are accepted without any prompt.
    r.PlaceReporting(0, 0, prompter);
    EXPECT_TRUE(prompter.prompts().empty());
    r.decimals = 4;
    // One decimal too many gives exactly one prompt. The rect is still placed using the
    // 3-character canvas width.
    r.PlaceReporting(0, 0, prompter);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"寄存器出现错误"});
    EXPECT_EQ(r.rect.right, 3 * 18);
    EXPECT_EQ(r.decimals, 4);  // the values stay
}

struct RecordCase {
    const char* name;
    int protocol;
    std::function<void(CRegister&)> setup;
    Bytes expected;
};

TEST(CRegisterTest, CompiledRecords) {
    // Records are 11 bytes without limits, 19 bytes with input limits only, and 27 bytes once
    // dataMode adds engineering limits. dataMode alone adds no bytes.
    const RecordCase cases[] = {
        {"new 16-bit register",
         3,
         [](CRegister&) {},
         {0x0A, 0x14, 0x20, 0x01, 0x02, 0x12, 0x34, 0x02, 0x00, 0x05, 0x00}},
        {"signed, all decimals",
         3,
         [](CRegister& r) {
             r.digits = 4;
             r.decimals = 4;
             r.signedValue = 1;
         },
         {0x0A, 0x14, 0x30, 0x01, 0x02, 0x12, 0x34, 0x02, 0x00, 0x07, 0x04}},
        {"engineering mode without limits",
         3,
         [](CRegister& r) { r.dataMode = 1; },
         {0x0A, 0x14, 0x24, 0x01, 0x02, 0x12, 0x34, 0x02, 0x00, 0x05, 0x00}},
        {"input limits",
         3,
         [](CRegister& r) {
             r.limitsOn = 1;
             r.inputUpper = 100000;
             r.inputLower = 7;
             r.engUpper = 1000;
         },
         {0x0A, 0x14, 0xA0, 0x01, 0x02, 0x12, 0x34, 0x02, 0x00, 0x05, 0x00, 0x00, 0x01, 0x86, 0xA0, 0x00, 0x00, 0x00,
          0x07}},
        {"input and engineering limits",
         3,
         [](CRegister& r) {
             r.limitsOn = 1;
             r.dataMode = 1;
             r.signedValue = 1;
             r.inputUpper = 4000;
             r.inputLower = -4000;
             r.engUpper = 100;
             r.engLower = -100;
         },
         {0x0A, 0x14, 0xB4, 0x01, 0x02, 0x12, 0x34, 0x02, 0x00, 0x06, 0x00, 0x00, 0x00, 0x0F,
          0xA0, 0xFF, 0xFF, 0xF0, 0x60, 0x00, 0x00, 0x00, 0x64, 0xFF, 0xFF, 0xFF, 0x9C}},
        {"every flag",
         3,
         [](CRegister& r) {
             // Sets every on/off flag at once in a chained assignment.
             r.inverse = r.doubleSize = r.dataMode = r.entry = r.signedValue = r.password = r.limitsOn = 1;
             r.mode = 1;
             r.station = 9;
             r.area = 1;  // "3x"
             r.subAddress = 3;
             r.registerCount = 2;
             r.inputUpper = 10;
             r.inputLower = 0;
             r.engUpper = 0;
             r.engLower = 0;
         },
         {0x0A, 0x14, 0xFF, 0x09, 0x82, 0x12, 0x34, 0x04, 0x03, 0x06, 0x00, 0, 0, 0,
          10,   0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0, 0}},
        {"HEX/BCD, 32-bit registers of two",
         17,
         [](CRegister& r) {
             r.mode = 0;
             r.registerCount = 2;
         },
         {0x0A, 0x14, 0x00, 0x00, 0x04, 0x12, 0x34, 0x08, 0x00, 0x05, 0x00}},
        {"protocol 31: variable type and module address",
         31,
         [](CRegister& r) {
             r.variableType = 0x64;
             r.variableAddress = 0x0503;
             r.subAddress = 5;
         },
         {0x0A, 0x14, 0x20, 0x01, 0x64, 0x05, 0x03, 0x04, 0x05, 0x05, 0x00}},
        {"flags stored as other non-zero values count as set",
         3,
         [](CRegister& r) {
             r.limitsOn = 2;
             r.dataMode = 3;
             r.inverse = 4;
         },
         {0x0A, 0x14, 0xA5, 0x01, 0x02, 0x12, 0x34, 0x02, 0x00, 0x05, 0x00, 0x00, 0x00, 0xFF,
          0xFF, 0,    0,    0,    0,    0x00, 0x00, 0xFF, 0xFF, 0,    0,    0,    0}},
    };
    for (const auto& c : cases) {
        const Protocol p(c.protocol);
        CRegister r(c.protocol);
        // Every row starts from x 10, y 20 and address 0x1234, and only then applies its own
        // setup.
        r.x = 10;
        r.y = 20;
        r.address = 0x1234;
        c.setup(r);
        EXPECT_EQ(Compile(r, p), c.expected) << c.name;
        EXPECT_EQ(r.compiledSize, c.expected.size()) << c.name;
    }
}

TEST(CRegisterTest, LimitsAreFixedBeforeCompiling) {
    struct Case {
        std::uint8_t signedValue, limitsOn;
        std::int32_t upper, lower;
        std::int32_t fixedUpper, fixedLower;
    };
    // Compiling reorders the input limits whether or not limitsOn is set, and reports this through
    // rawDataCheck 1. For example, unsigned 5 over 10 becomes 11 over 10.
    const Case cases[] = {
        {0, 1, 0, 0, 1, 0},     {0, 0, 5, 10, 11, 10},  // fixed without limitsOn too
        {1, 1, -1, -1, -1, -2}, {1, 1, -1, 5, 6, 5},    // signed: -1 is below 5
        {0, 1, 5, -1, -1, -2},                          // unsigned 4294967295 has no successor: the pair stays ordered
    };
    const Protocol p(3);
    for (const auto& c : cases) {
        CRegister r(3);
        r.signedValue = c.signedValue;
        r.limitsOn = c.limitsOn;
        r.inputUpper = c.upper;
        r.inputLower = c.lower;
        CompileFlags flags;
        const Bytes record = Compile(r, p, flags);
        EXPECT_EQ(flags.rawDataCheck, 1) << c.upper << " " << c.lower;
        EXPECT_EQ(r.inputUpper, c.fixedUpper) << c.upper << " " << c.lower;
        EXPECT_EQ(r.inputLower, c.fixedLower) << c.upper << " " << c.lower;
        // Limits appear in the record only with limitsOn: the upper at offset 11 and the lower at
        // offset 15.
        if (c.limitsOn != 0) {
            EXPECT_EQ(I32At(record, 11), c.fixedUpper);
            EXPECT_EQ(I32At(record, 15), c.fixedLower);
        }
    }
}

TEST(CRegisterTest, OrderedLimitsAndPasswordFlags) {
    const Protocol p(3);
    struct Case {
        std::uint8_t signedValue;
        std::int32_t upper, lower;
    };
    // Unsigned, -1 is 4294967295; signed, 0 is above -1.
    for (const Case& c : {Case{0, 10, 5}, Case{0, -1, 5}, Case{1, 0, -1}, Case{1, 5, -2147483647 - 1}}) {
        CRegister r(3);
        r.signedValue = c.signedValue;
        r.inputUpper = c.upper;
        r.inputLower = c.lower;
        CompileFlags flags;
        Compile(r, p, flags);
        EXPECT_EQ(flags.rawDataCheck, 0);
        EXPECT_EQ(r.inputUpper, c.upper);
        EXPECT_EQ(r.inputLower, c.lower);
        EXPECT_FALSE(flags.passwordInUse);
    }
    CRegister r(3);
    r.password = 1;
    CompileFlags flags;
    flags.rawDataCheck = 3;  // set earlier by another element: kept
    Compile(r, p, flags);
    // A password on the element sets passwordInUse in the shared flags.
    EXPECT_TRUE(flags.passwordInUse);
    EXPECT_EQ(flags.rawDataCheck, 3);
}

// A register with every stored field set to a value of its own, and its file record.
CRegister FullRegister() {
    CRegister r(3);
    r.x = 10;
    // A negative y checks that signed positions survive storage.
    r.y = -2;
    r.doubleSize = 1;
    r.inverse = 0;
    r.station = 7;
    r.area = 1;
    r.address = 0x1234;
    r.registerCount = 2;
    r.digits = 6;
    r.decimals = 2;
    r.entry = 1;
    r.limitsOn = 1;
    r.inputUpper = 100000;
    r.inputLower = -5;
    r.engUpper = 1000;
    r.engLower = 0;
    r.password = 1;
    r.mode = 0;
    r.signedValue = 1;
    r.dataMode = 1;
    r.subAddress = 9;
    r.subType = 3;
    r.variableType = 0x64;
    r.variableAddress = 0x0503;
    return r;
}

// withVariables appends the four variable bytes that only versions above 10 carry. Every record
// then ends with 99 zero bytes.
Bytes FullRecord(bool withVariables) {
    Bytes b = {0x02, 0x0A, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF,              // kind, x, y
               0x01, 0x00, 0x07, 0x01, 0x34, 0x12, 0x02, 0x06, 0x02, 0x01, 0x01,  // 1..10
               0xA0, 0x86, 0x01, 0x00, 0xFB, 0xFF, 0xFF, 0xFF,                    // input limits
               0xE8, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                    // engineering limits
               0x01, 0x00, 0x01, 0x01, 0x09};                                     // 15..19
    if (withVariables) {
        for (std::uint8_t v : {0x03, 0x64, 0x03, 0x05}) b.push_back(v);
    }
    b.insert(b.end(), 99, 0x00);
    return b;
}

TEST(CRegisterTest, FileRecordIsWrittenInTheNewestLayout) {
    EXPECT_EQ(testing::StoredRecord(FullRegister()), FullRecord(true));
}

TEST(CRegisterTest, FileRecordOfEachVersion) {
    const CRegister full = FullRegister();
    for (int version : {11, 12, 13}) {
        CRegister r(3);
        LoadFrom(r, FullRecord(true), version);
        EXPECT_EQ(testing::StoredRecord(r), testing::StoredRecord(full)) << version;
        // Loaded positions are converted to canvas pixels: 10 becomes 23 and -2 becomes -4. The
        // width is 6 digits, a point and a sign, giving 8 characters of 36 pixels at double size.
        EXPECT_EQ(r.rect, (Rect{23, -4, 23 + 8 * 36, -4 + 72})) << version;  // x 10, y -2 in pixels
    }
    // Versions up to 10 carry no variable fields, so those stay 0 while every field before them
    // still loads.
    for (int version : {1, 10}) {
        CRegister r(3);
        r.subType = 0;
        LoadFrom(r, FullRecord(false), version);
        EXPECT_EQ(r.subType, 0) << version;
        EXPECT_EQ(r.variableType, 0) << version;
        EXPECT_EQ(r.variableAddress, 0) << version;
        EXPECT_EQ(r.subAddress, 9) << version;
        EXPECT_EQ(r.digits, 6) << version;
        EXPECT_EQ(r.inputLower, -5) << version;
    }
}

TEST(CRegisterTest, StoreLoadStoreIsByteExact) {
    const Bytes first = testing::StoredRecord(FullRegister());
    // Loading into a protocol-17 register still reproduces the same bytes, so the stored fields
    // replace whatever that constructor defaulted.
    CRegister r(17);
    LoadFrom(r, first, 13);
    EXPECT_EQ(testing::StoredRecord(r), first);
}

TEST(CRegisterTest, RecordThroughTheObjectArchive) {
    ArchiveWriter w;
    w.Object(FullRegister());
    ArchiveReader reader(w.bytes(), testing::FactoryOf<CRegister>(3));
    // The object is read back by class name through the factory. The check also confirms that the
    // archive wrapper adds nothing after the record.
    const auto r = reader.ObjectOf<CRegister>("CRegister");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(testing::StoredRecord(*r), FullRecord(true));
}

TEST(CRegisterTest, TruncatedRecordsAreRefused) {
    for (int version : {10, 13}) {
        const Bytes whole = FullRecord(version > 10);
        // Each cut, from empty to one byte short, must throw FormatError rather than load part of
        // a record.
        for (std::size_t length : {std::size_t{0}, std::size_t{5}, std::size_t{30}, whole.size() - 1}) {
            CRegister r(3);
            ArchiveReader reader(std::span<const std::uint8_t>(whole).first(length), testing::FactoryOf<CRegister>(3));
            reader.setFormatVersion(version);
            EXPECT_THROW(r.Load(reader), FormatError) << version << " " << length;
        }
    }
}

TEST(CRegisterTest, CopyHasEveryFieldAndNoCompiledRecord) {
    CRegister original = FullRegister();
    // The original is placed and compiled first, so the clone starts from an element that holds a
    // compiled record.
    original.Place(23, 0);
    const Protocol p(3);
    Compile(original, p);
    ASSERT_TRUE(original.HasCompiled());

    // Clone returns a CBase, so the copy is cast back. It must keep every stored field, the rect
    // and the kind, but not the compiled bytes or their size.
    const std::unique_ptr<CBase> copy = original.Clone();
    const auto* r = dynamic_cast<const CRegister*>(copy.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(testing::StoredRecord(*r), testing::StoredRecord(original));
    EXPECT_EQ(r->rect, original.rect);
    EXPECT_EQ(r->kind, 2);
    EXPECT_FALSE(r->HasCompiled());
    EXPECT_EQ(r->compiledSize, 0);
}

// Collects the visited field names.
class NameCollector : public FieldVisitor {
public:
    // Every overload only records the name, so the test compares the visiting order and not the
    // field types.
    void Field(std::string_view n, std::uint8_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::int8_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::uint16_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::int16_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::uint32_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::int32_t&) override { names.emplace_back(n); }
    void Text(std::string_view n, std::string&) override { names.emplace_back(n); }
    void TextList(std::string_view n, std::vector<std::string>&) override { names.emplace_back(n); }
    void Blob(std::string_view n, Bytes&) override { names.emplace_back(n); }
    void Records(std::string_view n, const RecordList&) override { names.emplace_back(n); }
    std::vector<std::string> names;
};

TEST(CRegisterTest, VisitsEveryStoredField) {
    CRegister r(3);
    NameCollector names;
    r.VisitFields(names);
    // Any stored field that is added, dropped or moved changes this list.
    const std::vector<std::string> expected = {"x",          "y",        "doubleSize",    "inverse",        "station",
                                               "area",       "address",  "registerCount", "digits",         "decimals",
                                               "entry",      "limitsOn", "inputUpper",    "inputLower",     "engUpper",
                                               "engLower",   "password", "mode",          "signedValue",    "dataMode",
                                               "subAddress", "subType",  "variableType",  "variableAddress"};
    EXPECT_EQ(names.names, expected);
}

}  // namespace
}  // namespace kelvo
