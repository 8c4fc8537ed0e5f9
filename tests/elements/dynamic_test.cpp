/*
 * Checks the dynamic text element from construction through compiled output and copying. Build
 * runs ComputeCompiledSize, BuildCompiled, EncodeData and Relocate in that order.
 * AssignTextOffsets then writes each used state's text-entry offset into the record from a counter
 * that several elements share, and AppendTextBlock emits the entries in the same order. The record
 * is 12 header bytes plus four per used state, each a big-endian value and offset. Each text entry
 * is the attribute byte, a length byte and one output byte per text byte.
 */
#include "elements/dynamic.h"

#include <gtest/gtest.h>

#include "support/gbk.h"

namespace kelvo {
namespace {

// Converts UTF-8 test text to GBK, the encoding whose byte counts the element's lengths and limits
// use.
std::string Gbk(std::string_view utf8) { return Utf8ToGbk(utf8).value(); }

// Protocol 3 with the register areas "4x" (code 0x02) and "3x" (code 0x82).
struct Protocol3 {
    // Area 0 is "4x" and area 1 is "3x"; the attribute test shows "3x" compiling to area code
    // 0x82.
    Protocol3() { profile.wordAreas = {"4x", "3x"}; }
    ProtocolContext Context() const { return ProtocolContext{3, profile}; }
    ProtocolProfile profile;
};

// Runs the builder's steps on one element: size, record, text entries, relocation.
struct Build {
    // glyphBase is added to the two-byte glyph indices on relocation. flags and tables stay
    // members so a test can inspect the glyph tables that EncodeData filled.
    explicit Build(CDynamic& e, int glyphBase = 0, int protocol = 3) {
        ProtocolProfile profile;
        profile.wordAreas = {"4x", "3x"};
        CompileContext ctx{ProtocolContext{protocol, profile}, flags};
        e.ComputeCompiledSize();
        e.BuildCompiled(ctx);
        e.EncodeData(tables);
        RelocationBases bases;
        bases.glyphBase = glyphBase;
        e.Relocate(bases);
    }
    CompileFlags flags;
    ImageTables tables;
};

// An empty value text gives value 0 and marks the slot unused, so compiling skips it. The arrays
// hold only the states given, not a new element's 64 slots.
CDynamic WithStates(std::initializer_list<std::pair<std::string, std::string>> states) {
    CDynamic e(3);
    for (const auto& [value, text] : states) {
        e.valueTexts.push_back(value);
        e.texts.push_back(text);
        e.values.push_back(value.empty() ? 0 : std::stoi(value));
    }
    return e;
}

// Point is in pixels and x, y are in dots, so 18 and 36 pixels become 8 and 16 dots. Five two-byte
// characters make maxTextLength 10, which at 18 pixels per byte and 36 pixels high gives 180 × 36,
// doubled to 360 × 72.
TEST(CDynamicTest, NewElementHasOneStateAndSizesToItsText) {
    CDynamic e(3, Point{18, 36}, Gbk("动态文字串"));
    EXPECT_EQ(e.kind, 8);
    EXPECT_EQ(e.x, 8);
    EXPECT_EQ(e.y, 16);
    EXPECT_EQ(e.address, 0);  // not the protocol's usual 1
    EXPECT_EQ(e.texts.size(), 64u);
    EXPECT_EQ(e.valueTexts.size(), 64u);
    EXPECT_EQ(e.values.size(), 64u);
    EXPECT_EQ(e.valueTexts[0], "1");
    EXPECT_EQ(e.values[0], 1);
    EXPECT_EQ(e.currentValue, 1);
    EXPECT_EQ(e.maxTextLength, 10);

    e.Place(0, 0);
    EXPECT_EQ(e.rect, (Rect{0, 0, 180, 36}));
    e.doubleSize = 1;
    e.Place(9, 9);
    EXPECT_EQ(e.rect, (Rect{9, 9, 9 + 360, 9 + 72}));
}

// Protocol 31 sets its own named-register and address defaults. Protocol 2 without a text gets no
// slots, yet reports a maxTextLength of 1.
TEST(CDynamicTest, Protocol31NewElementNamesAModule) {
    CDynamic e(31, Point{0, 0}, "x");
    EXPECT_EQ(e.namedRegisterCode, 0x0101);
    EXPECT_EQ(e.address, 1);
    EXPECT_EQ(e.subAddress, 5);
    CDynamic other(2);
    EXPECT_EQ(other.namedRegisterCode, 0);
    EXPECT_EQ(other.station, 2);
    EXPECT_EQ(other.maxTextLength, 1);
    EXPECT_TRUE(other.texts.empty());
}

// The record holds kind 8, size 16, attribute 0x20 and the six-byte address block (station 1, "4x"
// code 0x02, address 0). Then come one state and longest text 10 at bytes 10 and 11, and value 1
// with an offset left at 0 until AssignTextOffsets.
TEST(CDynamicTest, NewElementCompilesToSixteenBytesAndATwelveByteEntry) {
    CDynamic e(3, Point{18, 36}, Gbk("动态文字串"));
    Build b(e, 3);
    const Bytes record{0x08, 0x10, 0x20, 0x01, 0x02, 0x00, 0x00, 0x02, 0x00, 0x00, 0x01, 0x0A, 0x00, 0x01, 0x00, 0x00};
    EXPECT_EQ(e.compiledSize, 16);
    EXPECT_EQ(e.compiled, record);
    EXPECT_EQ(e.textBlockSize, 12);
    // Five distinct characters, glyphs 0..4 moved up by the base 3.
    const Bytes entry{0x20, 0x0A, 0x80, 0x03, 0x80, 0x04, 0x80, 0x05, 0x80, 0x06, 0x80, 0x07};
    EXPECT_EQ(e.textBlock, entry);
    EXPECT_EQ(b.tables.doubleByteChars.size(), 5u);

    std::uint16_t next = 0x0123;
    // Writes the big-endian offset into bytes 14 and 15 and advances the counter by the 12-byte
    // entry.
    e.AssignTextOffsets(next);
    EXPECT_EQ(e.compiled[14], 0x01);
    EXPECT_EQ(e.compiled[15], 0x23);
    EXPECT_EQ(next, 0x0123 + 12);
    Bytes image;
    e.AppendTextBlock(image);
    EXPECT_EQ(image, entry);
}

// Each flag has its own bit: inverse 0x01, doubleSize 0x02, settable 0x08, signedValue 0x10 and
// mode 0x20, so all set give 0x3B. The address block is station, area code, big-endian address, a
// byte 2 and subAddress.
TEST(CDynamicTest, AttributeByteAndAddressBlock) {
    struct Case {
        std::uint8_t inverse, doubleSize, settable, signedValue, mode;
        std::uint8_t attribute;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0x00}, {1, 0, 0, 0, 0, 0x01}, {0, 1, 0, 0, 0, 0x02},
        {0, 0, 1, 0, 0, 0x08}, {0, 0, 0, 1, 0, 0x10}, {1, 1, 1, 1, 1, 0x3B},
    };
    for (const auto& c : cases) {
        CDynamic e = WithStates({{"1", "A"}});
        e.inverse = c.inverse;
        e.doubleSize = c.doubleSize;
        e.settable = c.settable;
        e.signedValue = c.signedValue;
        e.mode = c.mode;
        e.station = 9;
        e.area = 1;  // "3x"
        e.address = 0x1234;
        e.subAddress = 6;
        Build b(e);
        EXPECT_EQ(e.compiled[2], c.attribute);
        EXPECT_EQ(e.attributeByte, c.attribute);
        EXPECT_EQ(e.textBlock[0], c.attribute);  // repeated at the head of each entry
        EXPECT_EQ(Bytes(e.compiled.begin() + 3, e.compiled.begin() + 9), (Bytes{9, 0x82, 0x12, 0x34, 2, 6}));
    }
}

// Under protocol 31 the area-code and address bytes carry namedRegisterType and the big-endian
// namedRegisterCode, and the address 3 set on the element is not written.
TEST(CDynamicTest, Protocol31WritesTheNamedRegister) {
    CDynamic e = WithStates({{"1", "A"}});
    e.namedRegisterType = 0x32;
    e.namedRegisterCode = 0x0503;
    e.address = 3;
    e.subAddress = 33;
    Build b(e, 0, 31);
    EXPECT_EQ(Bytes(e.compiled.begin() + 3, e.compiled.begin() + 9), (Bytes{1, 0x32, 0x05, 0x03, 2, 33}));
}

// The slot with an empty value text is skipped, so three states compile, yet its text "unused"
// still sets the longest length to 6. -1 and 70000 keep only their low 16 bits, 0xFFFF and 0x1170.
// Single-byte characters are encoded as their index in the table that EncodeData builds.
TEST(CDynamicTest, OnlyUsedSlotsAreCompiledInOrder) {
    CDynamic e = WithStates({{"3", "AB"}, {"", "unused"}, {"-1", ""}, {"70000", "B"}});
    Build b(e);
    EXPECT_EQ(e.compiledSize, 12 + 3 * 4);
    EXPECT_EQ(e.compiled[10], 3);
    EXPECT_EQ(e.compiled[11], 6);  // the longest of all texts, used or not
    EXPECT_EQ(e.compiledValues, (std::vector<std::int32_t>{3, 0xFFFF, 70000 & 0xFFFF}));
    // "AB": indices 0, 1; the empty text is a bare 2-byte entry; "B" reuses index 1.
    EXPECT_EQ(e.textBlock, (Bytes{0x20, 2, 0, 1, 0x20, 0, 0x20, 1, 1}));

    std::uint16_t next = 100;
    e.AssignTextOffsets(next);
    const Bytes states(e.compiled.begin() + 12, e.compiled.end());
    // Each state is a big-endian value then a big-endian offset. The entries are 4, 2 and 3 bytes
    // long, so from 100 they start at 100, 104 and 106, and the counter ends at 109.
    EXPECT_EQ(states, (Bytes{0x00, 0x03, 0x00, 100, 0xFF, 0xFF, 0x00, 104, 0x11, 0x70, 0x00, 106}));
    EXPECT_EQ(next, 109);
}

// Sharing one counter puts the second element's entries right after the first's. "A", "BB" and ""
// take 3, 4 and 2 bytes from 0x200, and "CCC" and "D" take 5 and 3 from 0x209, ending at 0x211.
// Offsets sit at 14 + 4k, after each state's value.
TEST(CDynamicTest, TextEntriesOfTwoElementsFollowEachOther) {
    CDynamic first = WithStates({{"1", "A"}, {"2", "BB"}, {"3", ""}});
    CDynamic second = WithStates({{"7", "CCC"}, {"8", "D"}});
    Build b1(first);
    Build b2(second);
    std::uint16_t next = 0x0200;  // end of the last element record
    first.AssignTextOffsets(next);
    second.AssignTextOffsets(next);
    auto offset = [](const CDynamic& e, int k) { return GetU16BE(e.compiled, 14 + 4 * k); };
    EXPECT_EQ(offset(first, 0), 0x0200);
    EXPECT_EQ(offset(first, 1), 0x0203);
    EXPECT_EQ(offset(first, 2), 0x0207);
    EXPECT_EQ(offset(second, 0), 0x0209);
    EXPECT_EQ(offset(second, 1), 0x020E);
    EXPECT_EQ(next, 0x0211);

    // Appending in the order the offsets were assigned keeps each entry at the offset its record
    // points to, counted from 0x200.
    Bytes extras;
    first.AppendTextBlock(extras);
    second.AppendTextBlock(extras);
    EXPECT_EQ(extras.size(), 0x11u);
    EXPECT_EQ(extras[0x209 - 0x200 + 1], 3);  // length byte of "CCC"
}

// "泵" is new and gets index 2 after the two preset codes, and "A" is index 2 of the single-byte
// table. Each two-byte character becomes 0x80 and an index, so 5 text bytes give 5 output bytes.
// Relocate then adds glyphBase to the two-byte indices only and leaves the single-byte 0x02 alone.
TEST(CDynamicTest, MixedTextEncodesOneByteOfOutputPerTextByte) {
    const std::string text = Gbk("泵站") + "A";
    CDynamic e = WithStates({{"1", text}});
    ImageTables tables;
    tables.doubleByteChars = {0xB0A1, 0xD5BE};  // "站" is already at index 1
    tables.singleByteChars = {'x', 'y', 'A'};
    CompileFlags flags;
    ProtocolProfile profile;
    CompileContext ctx{ProtocolContext{3, profile}, flags};
    e.ComputeCompiledSize();
    e.BuildCompiled(ctx);
    e.EncodeData(tables);
    EXPECT_EQ(Bytes(e.textBlock.begin() + 1, e.textBlock.end()), (Bytes{5, 0x80, 0x02, 0x80, 0x01, 0x02}));

    RelocationBases bases;
    bases.glyphBase = 0x10;
    e.Relocate(bases);
    EXPECT_EQ(Bytes(e.textBlock.begin() + 2, e.textBlock.end()), (Bytes{0x80, 0x12, 0x80, 0x11, 0x02}));
}

TEST(CDynamicTest, LongTextsKeepEntriesAndOffsetsConsistent) {
    // 254 bytes make an entry of 256 bytes, which must not wrap to 0; 300 bytes are cut to the
    // 255 the length byte can express, before a two-byte character rather than through it.
    const std::string longAscii(254, 'a');
    const std::string overLong = std::string(254, 'b') + Gbk("泵") + std::string(44, 'c');
    CDynamic e = WithStates({{"1", longAscii}, {"2", overLong}, {"3", "z"}});
    Build b(e);
    // An entry is 2 bytes plus its text: 254 + 2 = 256, the same for the cut text, and 3 for "z",
    // 515 in all. The longest-text byte holds 255, the most it can express, for the 300-byte text.
    EXPECT_EQ(e.entrySizes, (std::vector<std::uint16_t>{256, 256, 3}));
    EXPECT_EQ(e.textBlockSize, 515);
    EXPECT_EQ(e.textBlock.size(), 515u);
    EXPECT_EQ(e.textBlock[256 + 1], 254);
    EXPECT_EQ(e.compiled[11], 255);

    std::uint16_t next = 0;
    e.AssignTextOffsets(next);
    // The second and third states' offsets sit at bytes 18 and 22. They land at 256 and 512, and
    // the third entry starts with the attribute byte and length 1.
    EXPECT_EQ(GetU16BE(e.compiled, 18), 256);
    EXPECT_EQ(GetU16BE(e.compiled, 22), 512);
    EXPECT_EQ(e.textBlock[512], e.attributeByte);
    EXPECT_EQ(e.textBlock[513], 1);
}

// Computing the size twice must not append the states twice: two states still give 12 + 2 × 4 = 20
// bytes.
TEST(CDynamicTest, RebuildingDoesNotDuplicateStatesAndFreeEmptiesScratch) {
    CDynamic e = WithStates({{"1", "A"}, {"2", "B"}});
    e.ComputeCompiledSize();
    e.ComputeCompiledSize();
    EXPECT_EQ(e.compiledTexts.size(), 2u);
    EXPECT_EQ(e.compiledSize, 20);

    Build b(e);
    ASSERT_TRUE(e.HasCompiled());
    // FreeCompiled clears every piece of compiled scratch, including the text block and its size.
    e.FreeCompiled();
    EXPECT_FALSE(e.HasCompiled());
    EXPECT_TRUE(e.textBlock.empty());
    EXPECT_EQ(e.textBlockSize, 0);
    EXPECT_TRUE(e.compiledTexts.empty());
    EXPECT_TRUE(e.compiledValues.empty());
    EXPECT_TRUE(e.entrySizes.empty());
}

// AssignTextOffsets before BuildCompiled and EncodeData throws, and BuildCompiled refuses a
// compiledSize of 0.
TEST(CDynamicTest, OutOfOrderCompileCallsAreRefused) {
    CDynamic e = WithStates({{"1", "A"}});
    std::uint16_t next = 0;
    e.ComputeCompiledSize();
    EXPECT_THROW(e.AssignTextOffsets(next), std::logic_error);
    CompileFlags flags;
    ProtocolProfile profile;
    CompileContext ctx{ProtocolContext{3, profile}, flags};
    e.compiledSize = 0;
    EXPECT_THROW(e.BuildCompiled(ctx), std::logic_error);
}

// With one value, two value texts and 64 texts, only slot 0 exists in all three arrays, so only
// "A" compiles.
TEST(CDynamicTest, SlotArraysOfDifferentLengthsCompileTheCommonSlots) {
    CDynamic e = WithStates({{"1", "A"}, {"2", "B"}});
    e.values.pop_back();
    e.texts.resize(64);
    Build b(e);
    EXPECT_EQ(e.compiledTexts, (std::vector<std::string>{"A"}));
}

// maxTextLength 14 comes from "free slot text" in unused slot 9, so free slots count toward the
// width. The copy keeps every field but neither the compiled data nor currentText, and changing
// its texts leaves the source's untouched.
TEST(CDynamicTest, CopyKeepsEveryStateSlotAndNoCompiledData) {
    CDynamic source(3, Point{45, 72}, "first");
    source.valueTexts[5] = "1f";
    source.values[5] = 31;
    source.texts[5] = "sixth";
    source.texts[9] = "free slot text";
    source.doubleSize = 1;
    source.inverse = 1;
    source.station = 4;
    source.subAddress = 2;
    source.address = 300;
    source.area = 1;
    source.mode = 0;
    source.signedValue = 1;
    source.settable = 1;
    source.namedRegisterCode = 0x0203;
    source.namedRegisterType = 0x64;
    source.subType = 3;
    source.currentText = "editing";
    // Place takes pixels, so the dot position is converted back before placing.
    source.Place(DotsToPixels(source.x), DotsToPixels(source.y));
    Build b(source);

    auto clone = source.Clone();
    auto& copy = dynamic_cast<CDynamic&>(*clone);
    EXPECT_EQ(copy.rect, source.rect);
    EXPECT_EQ(copy.x, source.x);
    EXPECT_EQ(copy.y, source.y);
    EXPECT_EQ(copy.kind, 8);
    EXPECT_EQ(copy.texts, source.texts);
    EXPECT_EQ(copy.valueTexts, source.valueTexts);
    EXPECT_EQ(copy.values, source.values);
    EXPECT_EQ(copy.maxTextLength, 14);
    const std::uint8_t copied[] = {
        copy.doubleSize, copy.inverse,     copy.station,  copy.subAddress,        copy.area,
        copy.mode,       copy.signedValue, copy.settable, copy.namedRegisterType, copy.subType};
    const std::uint8_t expected[] = {1, 1, 4, 2, 1, 0, 1, 1, 0x64, 3};
    EXPECT_TRUE(std::equal(std::begin(copied), std::end(copied), std::begin(expected)));
    EXPECT_EQ(copy.address, 300);
    EXPECT_EQ(copy.namedRegisterCode, 0x0203);
    EXPECT_FALSE(copy.HasCompiled());
    EXPECT_TRUE(copy.textBlock.empty());
    EXPECT_TRUE(copy.compiledTexts.empty());
    EXPECT_EQ(copy.currentText, "");

    copy.texts[0] = "changed";
    EXPECT_EQ(source.texts[0], "first");
}

TEST(CDynamicTest, CopyOfShortSlotArraysStaysInBounds) {
    // As an imported element: 32 slots of values and value texts, texts padded to 64.
    CDynamic source(3);
    source.texts.assign(64, "");
    source.valueTexts.assign(32, "");
    // values is shorter than valueTexts, and the copy pads values with zeros to 32, so slot 25
    // keeps its value text "26" but has value 0.
    source.values.assign(20, 0);
    source.valueTexts[25] = "26";
    source.texts[25] = "T";
    auto clone = source.Clone();
    auto& copy = dynamic_cast<CDynamic&>(*clone);
    EXPECT_EQ(copy.valueTexts.size(), 32u);
    EXPECT_EQ(copy.values.size(), 32u);
    EXPECT_EQ(copy.values[25], 0);
    EXPECT_EQ(copy.texts.size(), 64u);
    EXPECT_EQ(copy.texts[25], "T");
}

// Slot 0 is empty in both value and text, so slot 1's "ab" is shown, padded with spaces to
// maxTextLength 6 from "longer". With no text at all, the width and the display text are empty.
TEST(CDynamicTest, DisplayTextIsTheFirstTextPadded) {
    CDynamic e = WithStates({{"", ""}, {"2", "ab"}, {"3", "longer"}});
    e.Place(0, 0);
    EXPECT_EQ(e.DisplayText(), "ab    ");
    CDynamic empty(3);
    empty.texts.assign(64, "");
    empty.Place(0, 0);
    EXPECT_EQ(empty.maxTextLength, 0);
    EXPECT_EQ(empty.rect.right, 0);
    EXPECT_EQ(empty.DisplayText(), "");
}

}  // namespace
}  // namespace kelvo
