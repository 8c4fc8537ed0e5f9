/*
 * Tests the text element: its compiled record, which references glyphs in tables shared across
 * elements, and its size in pixels. It also tests its archive record in every format version and
 * its copy, the visitor fields, GBK-safe cutting and the page rules for position, size and text.
 * The local Compile helper follows the image builder's order: size, build, EncodeData to register
 * glyphs, then Relocate to add the glyph base to each two-byte reference. Text is counted in
 * bytes: a single-byte character is one byte wide and a two-byte GBK character is two.
 */
#include "elements/chars.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/element_records.h"
#include "support/format_error.h"
#include "support/gbk.h"

namespace kelvo {
namespace {

const std::string kZhong = "\xD6\xD0";  // "中" in GBK

// Runs the image builder's steps for one text element.
Bytes Compile(CChars& e, ImageTables& tables, int glyphBase) {
    ProtocolProfile profile;
    CompileFlags flags;
    CompileContext ctx{{1, profile}, flags};
    e.ComputeCompiledSize();
    e.BuildCompiled(ctx);
    e.EncodeData(tables);
    RelocationBases bases;
    bases.glyphBase = glyphBase;
    e.Relocate(bases);
    EXPECT_EQ(e.compiled.size(), e.compiledSize);
    return e.compiled;
}

CChars MakeText(std::string text, int x, int y, std::uint8_t inverse = 0, std::uint8_t doubleSize = 0) {
    CChars e(1);
    e.text = std::move(text);
    e.x = x;
    e.y = y;
    e.inverse = inverse;
    e.doubleSize = doubleSize;
    return e;
}

TEST(CCharsTest, CompiledRecords) {
    struct Case {
        const char* name;
        std::string text;
        int x, y;
        std::uint8_t inverse, doubleSize;
        int glyphBase;
        Bytes expected;
        std::size_t singleGlyphs, doubleGlyphs;
    };
    // A record holds x, y, an attribute byte (1 for inverse, 2 for double size), a byte count,
    // then one byte per single-byte glyph index or two bytes 0x80 | high, low for a double-byte
    // glyph index plus glyphBase. Repeated glyphs share one table entry.
    const Case cases[] = {
        {"AB", "AB", 8, 16, 0, 0, 0, {8, 16, 0, 2, 0, 1}, 2, 0},
        {"two-byte, base 0", kZhong, 0, 0, 0, 0, 0, {0, 0, 0, 2, 0x80, 0x00}, 0, 1},
        {"two-byte, base 5", kZhong, 0, 0, 0, 0, 5, {0, 0, 0, 2, 0x80, 0x05}, 0, 1},
        {"same glyph twice", kZhong + kZhong, 0, 0, 0, 0, 0, {0, 0, 0, 4, 0x80, 0x00, 0x80, 0x00}, 0, 1},
        {"mixed", "A" + kZhong + "A", 0, 0, 0, 0, 3, {0, 0, 0, 4, 0x00, 0x80, 0x03, 0x00}, 1, 1},
        {"inverse", "A", 1, 2, 1, 0, 0, {1, 2, 1, 1, 0}, 1, 0},
        {"double size", "A", 1, 2, 0, 1, 0, {1, 2, 2, 1, 0}, 1, 0},
        {"both", "A", 300, 2, 1, 1, 0, {44, 2, 3, 1, 0}, 1, 0},
        {"empty", "", 5, 6, 0, 0, 0, {5, 6, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        CChars e = MakeText(c.text, c.x, c.y, c.inverse, c.doubleSize);
        ImageTables tables;
        EXPECT_EQ(Compile(e, tables, c.glyphBase), c.expected) << c.name;
        EXPECT_EQ(tables.singleByteChars.size(), c.singleGlyphs) << c.name;
        EXPECT_EQ(tables.doubleByteChars.size(), c.doubleGlyphs) << c.name;
    }
}

TEST(CCharsTest, GlyphTablesAreSharedAcrossElements) {
    ImageTables tables;
    // The first element puts 'B' at single index 0 and the existing two-byte glyph at double index
    // 0.
    CChars first = MakeText("B" + kZhong, 0, 0);
    CChars second = MakeText("\xB0\xA1" + kZhong + "B", 0, 0);  // "啊中B"
    Compile(first, tables, 0);
    // With base 2, the new glyph gets index 1 and compiles as 0x80 0x03, the shared one compiles
    // as 0x80 0x02, and 'B' reuses index 0.
    EXPECT_EQ(Compile(second, tables, 2), (Bytes{0, 0, 0, 5, 0x80, 0x03, 0x80, 0x02, 0x00}));
    EXPECT_EQ(tables.doubleByteChars, (std::vector<std::uint16_t>{0xD6D0, 0xB0A1}));
    EXPECT_EQ(tables.singleByteChars, (std::vector<std::uint8_t>{'B'}));
}

TEST(CCharsTest, TextLongerThanARecordCompilesCutAtACharacter) {
    std::string twoByte;
    for (int i = 0; i < 200; ++i) twoByte += kZhong;
    struct Case {
        std::string text;
        std::uint8_t length;
    };
    // The record length byte caps the text at 255 bytes. Two-byte text stops at 254 so no
    // character is split, while "A" followed by 127 two-byte characters fills exactly 255.
    const Case cases[] = {{std::string(300, 'A'), 255}, {twoByte, 254}, {"A" + twoByte, 255}};
    for (const auto& c : cases) {
        CChars e = MakeText(c.text, 0, 0);
        ImageTables tables;
        const Bytes record = Compile(e, tables, 7);
        ASSERT_EQ(record.size(), c.length + 4u);
        EXPECT_EQ(record[3], c.length);
        EXPECT_EQ(e.text, c.text);  // the element keeps its text
        // Every two-byte reference is whole and relocated.
        for (std::size_t i = 4; i < record.size(); ++i) {
            // A byte with the high bit set starts a two-byte reference. Its second byte must exist
            // and equal glyph index 0 plus base 7.
            if (record[i] & 0x80) {
                ASSERT_LT(i + 1, record.size());
                EXPECT_EQ(record[i + 1], 7);
                ++i;
            }
        }
    }
}

TEST(CCharsTest, RectFollowsTextAndSize) {
    struct Case {
        std::string text;
        std::uint8_t doubleSize;
        int left, top;
        Rect expected;
    };
    // Each byte is 18 x 36 pixels, doubled to 36 x 72. Empty text keeps the full height with zero
    // width.
    const Case cases[] = {
        {"ABCD", 1, 0, 0, {0, 0, 144, 72}}, {"ABCD", 0, 9, 18, {9, 18, 81, 54}}, {kZhong, 0, 0, 0, {0, 0, 36, 36}},
        {"", 0, 5, 5, {5, 5, 5, 41}},       {"", 1, 0, 0, {0, 0, 0, 72}},
    };
    for (const auto& c : cases) {
        CChars e = MakeText(c.text, 0, 0, 0, c.doubleSize);
        e.Place(c.left, c.top);
        EXPECT_EQ(e.rect, c.expected) << c.text;
        EXPECT_EQ(e.textLength, c.text.size());
    }
}

TEST(CCharsTest, CanvasPointConstructor) {
    CChars e(2, Point{20, 37}, std::string(CChars::kNewText));
    EXPECT_EQ(e.kind, 1);
    // Pixels become dots at 4/9, rounded to nearest.
    EXPECT_EQ(e.x, 9);   // 8.89 rounds up
    EXPECT_EQ(e.y, 16);  // 16.44 rounds down
    EXPECT_EQ(e.text, "\xCE\xC4\xD7\xD6\xB4\xAE");
    EXPECT_EQ(e.textLength, 6);
    EXPECT_EQ(e.station, 2);  // protocol default
}

// kind 1, x, y, doubleSize, inverse, text, 50 reserved bytes.
Bytes TextRecord(std::int32_t x, std::int32_t y, std::uint8_t doubleSize, std::uint8_t inverse,
                 const std::string& text) {
    // The file layout puts x and y as four bytes each, low byte first, then doubleSize, inverse, a
    // length byte at offset 11, the text, and 50 zero bytes.
    Bytes b;
    ByteWriter w(b);
    w.U8(1);
    w.U32LE(static_cast<std::uint32_t>(x));
    w.U32LE(static_cast<std::uint32_t>(y));
    w.U8(doubleSize);
    w.U8(inverse);
    w.U8(static_cast<std::uint8_t>(text.size()));
    w.Raw(text);
    w.Zeros(50);
    return b;
}

TEST(CCharsTest, FileRecordIsTheSameInEveryVersion) {
    const Bytes record = TextRecord(4, 20, 1, 1, "A" + kZhong);
    // A class header naming "CChars" comes before the record, so ObjectOf can build the element
    // through the factory.
    Bytes tagged{0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00, 'C', 'C', 'h', 'a', 'r', 's'};
    tagged.insert(tagged.end(), record.begin(), record.end());
    for (int version : {1, 10, 11, 12, 13}) {
        ArchiveReader r(tagged, testing::FactoryOf<CChars>(1));
        r.setFormatVersion(version);
        auto e = r.ObjectOf<CChars>("text element");
        EXPECT_TRUE(r.AtEnd()) << version;
        EXPECT_EQ(e->x, 4);
        EXPECT_EQ(e->y, 20);
        EXPECT_EQ(e->doubleSize, 1);
        EXPECT_EQ(e->inverse, 1);
        EXPECT_EQ(e->text, "A" + kZhong);
        EXPECT_EQ(e->textLength, 3);
        // x 4 dots is 9 pixels and y 20 dots is 45. Three bytes at double size are 3 * 36 wide and
        // 72 high.
        EXPECT_EQ(e->rect, (Rect{9, 45, 9 + 3 * 36, 45 + 72})) << version;

        ArchiveWriter w;
        w.Object(*e);
        // Writing back gives the exact tagged bytes for every version, so the layout does not
        // depend on the version.
        EXPECT_EQ(w.bytes(), tagged) << version;
    }
}

TEST(CCharsTest, LongTextSurvivesStoreAndLoad) {
    CChars e = MakeText(std::string(300, 'x'), 1, 2);
    ArchiveWriter w;
    e.Store(w);
    CChars back(1);
    ArchiveReader r(w.bytes(), nullptr);
    back.Load(r);
    EXPECT_EQ(back.text, e.text);
    // The text of 300 bytes comes back whole, while textLength reports at most 255.
    EXPECT_EQ(back.textLength, 255);
}

TEST(CCharsTest, BadRecordsAreFormatErrors) {
    Bytes textTooLong = TextRecord(0, 0, 0, 0, "AB");
    // 0xF0 is the length byte at offset 11, far more than the bytes left after it.
    textTooLong[11] = 0xF0;  // length byte claims more than the file holds
    const Bytes full = TextRecord(0, 0, 0, 0, "AB");
    const Bytes reservedCut(full.begin(), full.end() - 1);
    // Each buffer fails at a different point: the text, the reserved tail, or the four bytes of x.
    const Bytes headerCut(full.begin(), full.begin() + 6);
    for (const Bytes& bytes : {textTooLong, reservedCut, headerCut}) {
        CChars e(1);
        ArchiveReader r(bytes, nullptr);
        EXPECT_THROW(e.Load(r), FormatError);
    }
}

TEST(CCharsTest, CopyKeepsFieldsButNotTheCompiledRecord) {
    CChars e = MakeText("AB", 8, 16, 1, 1);
    e.Place(18, 36);
    ImageTables tables;
    // Compiles first so that the copy can be checked for dropping the compiled record while the
    // original keeps it.
    Compile(e, tables, 0);
    auto copy = e.Clone();
    auto& c = dynamic_cast<CChars&>(*copy);
    EXPECT_EQ(c.text, "AB");
    EXPECT_EQ(c.textLength, 2);
    EXPECT_EQ(c.x, 8);
    EXPECT_EQ(c.y, 16);
    EXPECT_EQ(c.inverse, 1);
    EXPECT_EQ(c.doubleSize, 1);
    EXPECT_EQ(c.rect, e.rect);
    EXPECT_EQ(c.kind, 1);
    EXPECT_FALSE(c.HasCompiled());
    EXPECT_EQ(c.compiledSize, 0);
    EXPECT_TRUE(e.HasCompiled());
}

// Records the names visited and can replace the text, as the JSON reader does.
class NameVisitor : public FieldVisitor {
public:
    // Each overload only records the field name, so the test sees the visiting order.
    void Field(std::string_view n, std::uint8_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::int8_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::uint16_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::int16_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::uint32_t&) override { names.emplace_back(n); }
    void Field(std::string_view n, std::int32_t&) override { names.emplace_back(n); }
    void Text(std::string_view n, std::string& s) override {
        names.emplace_back(n);
        // Replacing the text this way must also update textLength, as the check on 3 after
        // visiting shows.
        if (newText) s = *newText;
    }
    void TextList(std::string_view n, std::vector<std::string>&) override { names.emplace_back(n); }
    void Blob(std::string_view n, Bytes&) override { names.emplace_back(n); }
    void Records(std::string_view n, const RecordList&) override { names.emplace_back(n); }

    std::vector<std::string> names;
    std::optional<std::string> newText;
};

TEST(CCharsTest, VisitedFieldsAreTheStoredOnes) {
    CChars e(1);
    NameVisitor v;
    v.newText = "ABC";
    e.VisitFields(v);
    // The visited fields are exactly the stored ones, in record order; textLength and rect are
    // derived and never visited.
    EXPECT_EQ(v.names, (std::vector<std::string>{"x", "y", "doubleSize", "inverse", "text"}));
    EXPECT_EQ(e.textLength, 3);
}

TEST(CCharsTest, CutGbkTextNeverSplitsACharacter) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const std::string twelve =
        kZhong + kZhong + kZhong + kZhong + kZhong + kZhong + kZhong + kZhong + kZhong + kZhong + kZhong + kZhong;
    // The result is the longest prefix of at most limit bytes that does not split a two-byte
    // character. For example, 22 'a' plus one two-byte character make 24 bytes and fit, while "A"
    // plus twelve of them is cut to 1 + 22 bytes.
    const Case cases[] = {
        {"ABC", 2, "AB"},
        {std::string(23, 'a') + kZhong, 24, std::string(23, 'a')},
        {std::string(22, 'a') + kZhong + "b", 24, std::string(22, 'a') + kZhong},
        {twelve + "x", 24, twelve},
        {"A" + twelve, 24, "A" + twelve.substr(0, 22)},
        {"short", 24, "short"},
        {"AB\xD6", 24, "AB\xD6"},  // a lone lead byte at the end counts as one byte
        {kZhong, 1, ""},
    };
    // A lead byte whose trail would pass the limit is dropped with its character, so a limit of 1
    // on one two-byte character leaves the empty string.
    for (const auto& c : cases) EXPECT_EQ(CutGbkText(c.text, c.limit), c.expected) << c.text << " / " << c.limit;
}

TEST(CCharsTest, PageRules) {
    const CanvasSize canvas{432, 144};
    CChars e = MakeText("AB", 0, 0);
    e.SetPosition(8, 16);
    EXPECT_EQ(e.rect, (Rect{18, 36, 54, 72}));
    // The limits are the canvas in dots (192 x 64) minus the element's size in dots, which is 16 x
    // 16 for two bytes at normal size.
    EXPECT_EQ(e.PositionLimitsOn(canvas), (PositionLimits{192 - 16, 64 - 16}));

    // SetDoubleSize returns false here: the doubled 72 x 72 pixel rect still fits, so the element
    // is not moved.
    EXPECT_FALSE(e.SetDoubleSize(true, canvas));
    EXPECT_EQ(e.doubleSize, 1);
    EXPECT_EQ(e.rect, (Rect{18, 36, 90, 108}));
    EXPECT_EQ(e.PositionLimitsOn(canvas), (PositionLimits{192 - 32, 64 - 32}));

    // A long text is cut to the page's limit and the element is moved back onto the canvas.
    e.SetDoubleSize(false, canvas);
    // The page limits text to 24 bytes, so the trailing two-byte character, which would need bytes
    // 24 and 25, is cut off.
    EXPECT_FALSE(e.SetText(std::string(23, 'a') + kZhong, canvas));
    EXPECT_EQ(e.text, std::string(23, 'a'));
    EXPECT_EQ(e.textLength, 23);
    EXPECT_EQ(e.rect, (Rect{18, 36, 18 + 23 * 18, 72}));
    // 24 bytes are 432 pixels, the whole canvas width. The element must move left to x 0, and
    // SetText returns true for that move.
    EXPECT_TRUE(e.SetText(std::string(24, 'a'), canvas));
    EXPECT_EQ(e.rect, (Rect{0, 36, 432, 72}));
    EXPECT_EQ(e.x, 0);
}

}  // namespace
}  // namespace kelvo
