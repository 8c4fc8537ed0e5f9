// File records of the dynamic text in each format version.
#include <gtest/gtest.h>

#include "elements/dynamic.h"
#include "fixtures/element_records.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

// Appends the parts in the order given, so each case builds its record as the common part, then
// its version's optional tail blocks, then the reserved block.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Items 1 to 11 of a small element, as every version has them.
const Bytes kCommonPart = {
    0x08, 0x04, 0, 0,   0,    0x0A, 0,    0,    0,  // kind, x 4, y 10
    1,    0,    2, 1,   0x34, 0x12, 1,    0,        // doubleSize, inverse, station, area, address, registerCount, mode
    3,    0,    1, 'A', 0,    2,    'B',  'C',      // texts: "A", "", "BC"
    2,    0,    5, 0,   0,    0,    0xFF, 0xFF, 0xFF, 0xFF,  // values: 5, -1
    2,    0,    1, '5', 0,                                   // valueTexts: "5", ""
    7,                                                       // subAddress
};
// The code's two bytes are low byte first, so 0x03, 0x02 reads back as 0x0203; the cases read
// these four bytes from version 11 on.
const Bytes kNamedRegister = {3, 0x32, 0x03, 0x02};  // subType, namedRegisterType, namedRegisterCode
// One settable byte, present only in the version 13 case.
const Bytes kSettable = {1};
// The 99-byte block that ends every record here; the sign test shows its first byte carries
// signedValue, and the other bytes stay zero.
const Bytes kReserved(99, 0);

// Reads with no object factory at the given format version. It also fails the test when bytes
// remain, so a layout that reads too few bytes for its version is caught, not only one that reads
// the wrong fields.
CDynamic LoadRecord(const Bytes& record, int version) {
    ArchiveReader reader(record, nullptr);
    reader.setFormatVersion(version);
    CDynamic e(31);  // its protocol defaults must not survive a load
    e.Load(reader);
    EXPECT_TRUE(reader.AtEnd()) << "version " << version << " left " << reader.remaining() << " bytes";
    return e;
}

// The rectangle follows from the fields. x 4 and y 10 in dots become left 9 and top 23. The width
// is maxTextLength 2 times 18 pixels, doubled for doubleSize to 72. The height of 36 doubles to
// 72.
void ExpectCommonPart(const CDynamic& e) {
    EXPECT_EQ(e.x, 4);
    EXPECT_EQ(e.y, 10);
    EXPECT_EQ(e.doubleSize, 1);
    EXPECT_EQ(e.inverse, 0);
    EXPECT_EQ(e.station, 2);
    EXPECT_EQ(e.area, 1);
    EXPECT_EQ(e.address, 0x1234);
    EXPECT_EQ(e.registerCount, 1);
    EXPECT_EQ(e.mode, 0);
    ASSERT_EQ(e.texts.size(), 64u);  // three stored, padded with empty texts
    EXPECT_EQ(e.texts[0], "A");
    EXPECT_EQ(e.texts[2], "BC");
    EXPECT_EQ(e.texts[63], "");
    EXPECT_EQ(e.values, (std::vector<std::int32_t>{5, -1}));
    EXPECT_EQ(e.valueTexts, (std::vector<std::string>{"5", ""}));
    EXPECT_EQ(e.subAddress, 7);
    // The longest loaded text, "BC", sets it; the padding texts are empty and do not count.
    EXPECT_EQ(e.maxTextLength, 2);
    EXPECT_EQ(e.rect, (Rect{9, 23, 9 + 2 * 2 * 18, 23 + 72}));
}

// Versions 1 and 10 carry neither the named register nor the settable byte, 11 and 12 add the
// named register, and 13 adds settable. A field its version lacks must read as zero, and the
// all-zero reserved block leaves signedValue at zero in every case.
TEST(CDynamicFileTest, EachVersionReadsItsFields) {
    struct Case {
        int version;
        Bytes record;
        std::uint8_t subType, namedRegisterType;
        std::uint16_t namedRegisterCode;
        std::uint8_t settable;
    };
    const Case cases[] = {
        {1, Join({kCommonPart, kReserved}), 0, 0, 0, 0},
        {10, Join({kCommonPart, kReserved}), 0, 0, 0, 0},
        {11, Join({kCommonPart, kNamedRegister, kReserved}), 3, 0x32, 0x0203, 0},
        {12, Join({kCommonPart, kNamedRegister, kReserved}), 3, 0x32, 0x0203, 0},
        {13, Join({kCommonPart, kNamedRegister, kSettable, kReserved}), 3, 0x32, 0x0203, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const CDynamic e = LoadRecord(c.record, c.version);
        ExpectCommonPart(e);
        EXPECT_EQ(e.subType, c.subType);
        EXPECT_EQ(e.namedRegisterType, c.namedRegisterType);
        EXPECT_EQ(e.namedRegisterCode, c.namedRegisterCode);
        EXPECT_EQ(e.settable, c.settable);
        EXPECT_EQ(e.signedValue, 0);
    }
}

// A version 10 load comes out in the newest layout. The first 17 bytes, kind to mode, are
// unchanged. The text list is rewritten with count 64: the three loaded texts plus 61 empty ones
// of a single zero length byte. Values, value texts and subAddress are unchanged. Then come four
// zero bytes for the absent named register, a zero settable byte and the reserved block.
TEST(CDynamicFileTest, StoreWritesTheNewestLayoutWithThePaddedTexts) {
    const CDynamic e = LoadRecord(Join({kCommonPart, kReserved}), 10);
    const Bytes stored = testing::StoredRecord(e);
    Bytes texts64 = {64, 0, 1, 'A', 0, 2, 'B', 'C'};
    texts64.insert(texts64.end(), 61, 0);
    const Bytes expected = Join({Bytes(kCommonPart.begin(), kCommonPart.begin() + 17),
                                 texts64,
                                 Bytes(kCommonPart.begin() + 25, kCommonPart.end()),
                                 {0, 0, 0, 0},
                                 {0},
                                 kReserved});
    EXPECT_EQ(stored, expected);

    // store -> load -> store is exact
    EXPECT_EQ(testing::StoredRecord(LoadRecord(stored, 13)), stored);
}

TEST(CDynamicFileTest, SignedMarkSurvivesInTheFirstReservedByte) {
    CDynamic e(3, Point{0, 0}, "x");
    e.signedValue = 1;
    const Bytes stored = testing::StoredRecord(e);
    // The record ends in the 99 reserved bytes, so stored.size() - 99 indexes the first of them.
    EXPECT_EQ(stored[stored.size() - 99], 1);
    EXPECT_EQ(LoadRecord(stored, 13).signedValue, 1);
    // An older reader only skips the block, so older files read as unsigned.
    EXPECT_EQ(LoadRecord(Join({kCommonPart, kNamedRegister, kSettable, kReserved}), 13).signedValue, 0);
}

// Goes through writer.Object and reader.ObjectOf, which builds the element through the factory by
// class name; a 300-byte text and a negative value must come back unchanged and store to the same
// bytes.
TEST(CDynamicFileTest, RoundTripsThroughTheObjectArchive) {
    CDynamic e(3, Point{18, 36}, "text");
    e.valueTexts[3] = "-7";
    e.values[3] = -7;
    e.texts[3] = std::string(300, 'q');
    e.settable = 1;
    ArchiveWriter writer;
    writer.Object(e);
    // The factory makes a protocol 3 element for the name "CDynamic" and returns nullptr for any
    // other name.
    ArchiveReader reader(writer.bytes(), [](std::string_view name) -> std::unique_ptr<CObject> {
        if (name == "CDynamic") return std::make_unique<CDynamic>(3);
        return nullptr;
    });
    auto back = reader.ObjectOf<CDynamic>("CDynamic");
    EXPECT_EQ(back->texts, e.texts);
    EXPECT_EQ(back->values, e.values);
    EXPECT_EQ(back->valueTexts, e.valueTexts);
    EXPECT_EQ(back->settable, 1);
    EXPECT_EQ(testing::StoredRecord(*back), testing::StoredRecord(e));
}

TEST(CDynamicFileTest, BadRecordsAreFormatErrors) {
    const Bytes good = Join({kCommonPart, kNamedRegister, kSettable, kReserved});
    // Truncated anywhere, including inside the reserved block.
    for (std::size_t cut : {std::size_t{5}, std::size_t{20}, kCommonPart.size(), good.size() - 1}) {
        SCOPED_TRACE(cut);
        const Bytes shortRecord(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        ArchiveReader reader(shortRecord, nullptr);
        CDynamic e(3);
        EXPECT_THROW(e.Load(reader), FormatError);
    }
    // Counts larger than the rest of the file are refused before anything is allocated.
    Bytes hugeTexts = good;
    // The text count bytes are overwritten and more 0xFF bytes are inserted after them, giving a
    // count far beyond what the rest of the 145-byte record could hold.
    hugeTexts[17] = 0xFF;
    hugeTexts[18] = 0xFF;
    hugeTexts.insert(hugeTexts.begin() + 19, {0xFF, 0xFF, 0xFF, 0x0F});
    Bytes hugeValues = good;
    // The value count at bytes 25 and 26, low byte first, becomes 240, while the whole record is
    // only 145 bytes.
    hugeValues[25] = 0xF0;
    hugeValues[26] = 0x00;  // 240 values need 960 bytes
    for (const Bytes* record : {&hugeTexts, &hugeValues}) {
        ArchiveReader reader(*record, nullptr);
        CDynamic e(3);
        EXPECT_THROW(e.Load(reader), FormatError);
    }
}

}  // namespace
}  // namespace kelvo
