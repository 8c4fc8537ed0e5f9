/*
 * Tests the trend element CTide through its life: its defaults on construction, its compiled
 * record, and per-screen numbering by NumberTrendGraphs. It also covers the scale fix-up reported
 * through CompileFlags, archive store and load across file versions, refusal of truncated records,
 * field visiting, cloning and the sample ranges. SampleTide and SampleRecord describe the same
 * values in two forms. The loading tests compare the stored bytes with the fields, and the
 * compiling tests go through Compile, which sizes a record before building it.
 */
#include "elements/tide.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "elements/bar.h"
#include "fixtures/element_records.h"
#include "fixtures/number_field_map.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

// Builds a profile with only its word areas set, which is all these tests need from it.
ProtocolProfile WordAreas(std::vector<std::string> areas) {
    ProtocolProfile profile;
    profile.wordAreas = std::move(areas);
    return profile;
}

// Sizes the element, builds its record into element.compiled and returns a copy of that record.
// Anything the build reports is gathered in flags.
Bytes Compile(CBase& element, const ProtocolContext& ctx, CompileFlags& flags) {
    CompileContext compile{ctx, flags};
    element.ComputeCompiledSize();
    element.BuildCompiled(compile);
    return element.compiled;
}

// A trend with a value other than the default in every stored field.
CTide SampleTide(const ProtocolContext& ctx) {
    CTide tide(ctx);
    tide.x = 4;
    tide.y = 8;
    tide.width = 80;
    tide.height = 40;
    tide.mode = 0;
    tide.signedValue = 1;
    tide.fullScale = 500;
    tide.zeroScale = -500;
    tide.station = 3;
    tide.area = 1;
    tide.address = 0x0102;
    tide.registerCount = 2;
    tide.subType = 1;
    tide.namedRegisterCode = 0x0304;
    tide.namedRegisterType = 0x32;
    tide.sampleInterval = 0x1234;
    tide.samplePoints = 50;
    tide.subAddress = 9;
    return tide;
}

// The stored form of SampleTide's values, with multi-byte fields little-endian. withNamedFields
// adds the block of subType and named-register fields that file versions above 10 carry.
Bytes SampleRecord(bool withNamedFields) {
    Bytes b = {7,    4,    0,    0,    0, 8, 0, 0, 0,  // kind, x, y
               80,   40,   0,    1,                    // width, height, mode, signed
               0xF4, 0x01, 0,    0,                    // fullScale 500
               0x0C, 0xFE, 0xFF, 0xFF,                 // zeroScale -500
               3,    1,    0x02, 0x01, 2};             // station, area, address, registerCount
    if (withNamedFields) b.insert(b.end(), {1, 0x04, 0x03, 0x32});
    b.insert(b.end(), {0x34, 0x12, 50, 9});  // sampleInterval, samplePoints, subAddress
    // The 99 trailing zero bytes are part of the record: LoadsEachFileVersion expects the reader
    // to be at the end after a load.
    b.insert(b.end(), 99, 0);
    return b;
}

TEST(CTideTest, NewTrend) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    const ProtocolContext ctx{3, profile};
    // The point is in screen units, and the rect is 2.25 times the stored x and y, so 18,9 gives x
    // 8 and y 4.
    CTide tide(ctx, Point{18, 9});
    EXPECT_EQ(tide.kind, 7);
    EXPECT_EQ(tide.x, 8);
    EXPECT_EQ(tide.y, 4);
    EXPECT_EQ(tide.rect, (Rect{18, 9, 18 + 216, 9 + 108}));
    EXPECT_EQ(tide.subAddress, 0);
    EXPECT_STREQ(tide.ClassName(), "CTide");

    CompileFlags flags;
    const Bytes expected = {8, 4,    0x20, 1, 0x02, 0, 0, 2,  0,    96,   48, 0,
                            0, 0xFF, 0xFF, 0, 0,    0, 0, 20, 0x00, 0x05, 0,  0};
    EXPECT_EQ(Compile(tide, ctx, flags), expected);
    EXPECT_EQ(tide.compiledSize, 24);
    // A default trend needs no scale fix-up, so nothing is flagged.
    EXPECT_EQ(flags.rawDataCheck, 0);
}

TEST(CTideTest, TrendsAreNumberedPerScreenInListOrder) {
    const ProtocolProfile profile = WordAreas({"4x"});
    const ProtocolContext ctx{3, profile};
    std::vector<std::unique_ptr<CBase>> screen;
    screen.push_back(std::make_unique<CTide>(ctx));
    screen.push_back(std::make_unique<CBar>(ctx));
    screen.push_back(std::make_unique<CTide>(ctx));
    // Only trends are counted and the bar between them takes no number. The two trends get count 2
    // with indexes 0 and 1, compiled as the last two bytes of each record.
    NumberTrendGraphs(screen);
    CompileFlags flags;
    const Bytes first = Compile(*screen[0], ctx, flags);
    const Bytes second = Compile(*screen[2], ctx, flags);
    EXPECT_EQ(Bytes(first.begin() + 22, first.end()), (Bytes{2, 0}));
    EXPECT_EQ(Bytes(second.begin() + 22, second.end()), (Bytes{2, 1}));

    // Another screen counts its own trends.
    std::vector<std::unique_ptr<CBase>> other;
    other.push_back(std::make_unique<CTide>(ctx));
    NumberTrendGraphs(other);
    const auto* alone = dynamic_cast<const CTide*>(other[0].get());
    EXPECT_EQ(alone->trendCount, 1);
    EXPECT_EQ(alone->trendIndex, 0);
}

TEST(CTideTest, ScaleFixUpReportsRawDataCheck) {
    const ProtocolProfile profile = WordAreas({"4x"});
    const ProtocolContext ctx{3, profile};
    CTide tide(ctx);
    tide.fullScale = 10;
    tide.zeroScale = 10;
    CompileFlags flags;
    const Bytes record = Compile(tide, ctx, flags);
    // Equal scales are not kept. The build raises fullScale by one on the element itself and sets
    // rawDataCheck to 3.
    EXPECT_EQ(flags.rawDataCheck, 3);
    EXPECT_EQ(tide.fullScale, 11);
    // Bytes 11 to 18 hold fullScale and then zeroScale, each as four big-endian bytes.
    EXPECT_EQ(Bytes(record.begin() + 11, record.begin() + 19), (Bytes{0, 0, 0, 11, 0, 0, 0, 10}));
}

TEST(CTideTest, StoresTheNewestRecord) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    EXPECT_EQ(testing::StoredRecord(SampleTide(ProtocolContext{3, profile})), SampleRecord(true));
}

TEST(CTideTest, LoadsEachFileVersion) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    const ProtocolContext ctx{3, profile};
    // Versions up to 10 lack the named-register block, so those three fields load as zero.
    for (int version : {1, 10, 11, 12, 13}) {
        const bool named = version > 10;
        const Bytes bytes = SampleRecord(named);
        ArchiveReader r(bytes, testing::FactoryOf<CTide>(3));
        r.setFormatVersion(version);
        CTide tide(ctx);
        tide.Load(r);
        // The trailing padding of SampleRecord is consumed for every version.
        EXPECT_TRUE(r.AtEnd()) << version;
        EXPECT_EQ(tide.x, 4);
        EXPECT_EQ(tide.y, 8);
        EXPECT_EQ(tide.width, 80);
        EXPECT_EQ(tide.height, 40);
        EXPECT_EQ(tide.mode, 0);
        EXPECT_EQ(tide.signedValue, 1);
        EXPECT_EQ(tide.fullScale, 500);
        EXPECT_EQ(tide.zeroScale, -500);
        EXPECT_EQ(tide.station, 3);
        EXPECT_EQ(tide.area, 1);
        EXPECT_EQ(tide.address, 0x0102);
        EXPECT_EQ(tide.registerCount, 2);
        EXPECT_EQ(tide.subType, named ? 1 : 0) << version;
        EXPECT_EQ(tide.namedRegisterCode, named ? 0x0304 : 0) << version;
        EXPECT_EQ(tide.namedRegisterType, named ? 0x32 : 0) << version;
        EXPECT_EQ(tide.sampleInterval, 0x1234);
        EXPECT_EQ(tide.samplePoints, 50);
        EXPECT_EQ(tide.subAddress, 9);
        // The rect is rebuilt from the loaded fields at 2.25 times: x 4 becomes 9, y 8 becomes 18,
        // width 80 becomes 180 and height 40 becomes 90.
        EXPECT_EQ(tide.rect, (Rect{9, 18, 9 + 180, 18 + 90}));
    }
}

TEST(CTideTest, StoreLoadStoreThroughTheArchive) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    const CTide tide = SampleTide(ProtocolContext{3, profile});
    ArchiveWriter first;
    // A record written through Object and read back through ObjectOf must write out again byte for
    // byte.
    first.Object(tide);
    ArchiveReader r(first.bytes(), testing::FactoryOf<CTide>(3));
    const auto loaded = r.ObjectOf<CTide>("trend graph");
    ArchiveWriter second;
    second.Object(*loaded);
    EXPECT_EQ(second.bytes(), first.bytes());
}

TEST(CTideTest, TruncatedRecordsAreRefused) {
    const Bytes whole = SampleRecord(true);
    const ProtocolProfile profile = WordAreas({"4x"});
    // Every prefix shorter than the whole record, from empty up to one byte short, must fail with
    // FormatError rather than load in part.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(size));
        ArchiveReader r(cut, testing::FactoryOf<CTide>(3));
        CTide tide(ProtocolContext{3, profile});
        EXPECT_THROW(tide.Load(r), FormatError) << size;
    }
}

TEST(CTideTest, VisitedFieldsDetermineTheRecord) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    CTide source = SampleTide(ProtocolContext{3, profile});
    // The target has a different context from the source, yet the visited fields alone give the
    // same stored record. trendIndex is not visited, since NumberTrendGraphs sets it.
    CTide target(ProtocolContext{1, profile});
    testing::NumberFieldMap copier;
    source.VisitFields(copier);
    EXPECT_FALSE(copier.values.contains("trendIndex"));
    copier.writing = true;
    target.VisitFields(copier);
    EXPECT_EQ(testing::StoredRecord(target), testing::StoredRecord(source));
}

TEST(CTideTest, CopyTakesTheFieldsButNotTheScratch) {
    const ProtocolProfile profile = WordAreas({"4x", "3x"});
    const ProtocolContext ctx{3, profile};
    CTide tide = SampleTide(ctx);
    tide.inverse = 1;
    tide.Place(50, 60);
    tide.trendIndex = 1;
    tide.trendCount = 2;
    CompileFlags flags;
    Compile(tide, ctx, flags);
    // The clone keeps the stored fields, the rect and inverse. It does not keep the compiled
    // record, its size or the trend numbering, so a later build must set those again.
    const auto clone = tide.Clone();
    const auto* copy = dynamic_cast<const CTide*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->HasCompiled());
    EXPECT_EQ(copy->compiledSize, 0);
    EXPECT_EQ(copy->trendIndex, 0);
    EXPECT_EQ(copy->trendCount, 0);
    EXPECT_EQ(copy->rect, tide.rect);
    EXPECT_EQ(copy->inverse, 1);
    EXPECT_EQ(testing::StoredRecord(*copy), testing::StoredRecord(tide));
}

TEST(CTideTest, SampleRanges) {
    const ProtocolProfile profile = WordAreas({"4x"});
    CTide tide(ProtocolContext{3, profile});
    // The default width allows 2 to 94 samples. The lower bound of 2 holds even when the width
    // allows no more.
    EXPECT_EQ(tide.SamplePointsRange(), (SpinRange{2, 94}));
    tide.width = 3;  // too narrow for any sample count above the minimum
    EXPECT_EQ(tide.SamplePointsRange(), (SpinRange{2, 2}));
    EXPECT_EQ(CTide::kSampleIntervalRange, (SpinRange{1, 60000}));
}

}  // namespace
}  // namespace kelvo
