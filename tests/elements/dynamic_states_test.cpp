// The state table and the value rules of the dynamic text's property page.
#include <gtest/gtest.h>

#include "elements/dynamic.h"
#include "support/gbk.h"

namespace kelvo {
namespace {

// A protocol 3 element with one state, whose text is "start", built fresh by each test.
CDynamic NewElement() { return CDynamic(3, Point{0, 0}, "start"); }

// Mode 0 forces the element unsigned, so 20 prints as hex "14", -3 clamps to 0, and 70000 clamps
// to 65535, printed "ffff". Switching back to decimal reprints the clamped values, so 70000 does
// not come back.
TEST(CDynamicStatesTest, SwitchingToHexReformatsAndClampsValues) {
    CDynamic e = NewElement();
    e.signedValue = 1;
    e.valueTexts[1] = "20";
    e.values[1] = 20;
    e.texts[1] = "twenty";
    e.valueTexts[2] = "-3";
    e.values[2] = -3;
    e.valueTexts[3] = "70000";
    e.values[3] = 70000;
    e.ChangeMode(0);
    EXPECT_EQ(e.mode, 0);
    EXPECT_EQ(e.signedValue, 0);
    EXPECT_EQ(e.valueTexts[1], "14");
    EXPECT_EQ(e.values[2], 0);
    EXPECT_EQ(e.valueTexts[2], "0");
    EXPECT_EQ(e.values[3], 65535);
    EXPECT_EQ(e.valueTexts[3], "ffff");
    // Free slots (value 0, no text) stay free.
    EXPECT_EQ(e.valueTexts[10], "");

    e.ChangeMode(1);
    EXPECT_EQ(e.valueTexts[1], "20");
    EXPECT_EQ(e.valueTexts[3], "65535");
}

// A slot with value 0 still counts as used when it has a text, so it is printed as "0". In the
// second call -128 is already inside the range, and mode 0 prints it as hex.
TEST(CDynamicStatesTest, ClampValuesFormatsByMode) {
    CDynamic e = NewElement();
    e.values[1] = -200;
    e.texts[1] = "t";
    e.values[2] = 0;
    e.texts[2] = "zero value, with text";
    e.ClampValues(1, 127, -128);
    EXPECT_EQ(e.values[1], -128);
    EXPECT_EQ(e.valueTexts[1], "-128");
    EXPECT_EQ(e.valueTexts[2], "0");
    e.ClampValues(0, 100, -200);
    EXPECT_EQ(e.valueTexts[1], "ffffff80");  // the 32-bit pattern, as "%x" shows it
}

// The profile has one word area with the given name. "B" gives a one-byte range, and "4x", "VD"
// and "Float" give a 16-bit range. An unknown name gives 0 to 0 whatever the sign. Protocol 31
// with "RC" gives 0 to 65535.
TEST(CDynamicStatesTest, ValueLimitsFollowTheAreaWidthAndSign) {
    struct Case {
        std::string areaName;
        int protocol;
        std::uint8_t signedValue;
        CDynamic::ValueLimits limits;
    };
    const Case cases[] = {
        {"4x", 3, 0, {0, 65535}},  {"4x", 3, 1, {-32768, 32767}}, {"B", 3, 0, {0, 255}},
        {"B", 3, 1, {-128, 127}},  {"VD", 3, 0, {0, 65535}},      {"Float", 3, 1, {-32768, 32767}},
        {"unknown", 3, 0, {0, 0}}, {"unknown", 3, 1, {0, 0}},     {"RC", 31, 0, {0, 65535}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.areaName + " signed " + std::to_string(c.signedValue));
        ProtocolProfile profile;
        profile.wordAreas = {c.areaName};
        CDynamic e = NewElement();
        e.signedValue = c.signedValue;
        EXPECT_EQ(e.StateValueLimits(ProtocolContext{c.protocol, profile}), c.limits);
    }
}

// Area 1 selects "B", so 300 clamps to the one-byte maximum 255 and its text is reprinted.
TEST(CDynamicStatesTest, ChangingTheAreaClampsIntoTheNewRange) {
    ProtocolProfile profile;
    profile.wordAreas = {"4x", "B"};
    CDynamic e = NewElement();
    e.values[0] = 300;
    e.valueTexts[0] = "300";
    e.area = 1;
    e.ApplyValueLimits(ProtocolContext{3, profile});
    EXPECT_EQ(e.values[0], 255);
    EXPECT_EQ(e.valueTexts[0], "255");
}

// Row 1 is slot 0, the only state, so clearing it leaves no text to size by, and the width drops
// to zero.
TEST(CDynamicStatesTest, ClearingAValueClearsItsText) {
    CDynamic e = NewElement();
    e.currentValue = 0;
    EXPECT_EQ(e.CommitCell(1, 0, "", CanvasSize{}), "");
    EXPECT_EQ(e.valueTexts[0], "");
    EXPECT_EQ(e.texts[0], "");
    EXPECT_EQ(e.values[0], 0);
    EXPECT_EQ(e.rect.right, 0);  // re-placed without the text
    // A cleared slot stays free when the values are reformatted later.
    e.currentValue = 9;
    // Commits an empty value to row 2; like slot 0, the slot must then stay empty rather than
    // print as "0" after the mode change.
    e.CommitCell(2, 0, "", CanvasSize{});
    e.ChangeMode(0);
    EXPECT_EQ(e.valueTexts[1], "");
}

// A text cell becomes editable only once its slot has a value. A text commit takes currentText and
// ignores its string argument. 13 characters at 18 pixels give rect.right 234.
TEST(CDynamicStatesTest, CommittingAValueAndThenItsText) {
    CDynamic e = NewElement();
    EXPECT_EQ(e.EditableColumn(5, 1), 0);  // no value yet: the click goes to the value
    e.currentValue = 0x1A;
    EXPECT_EQ(e.CommitCell(5, 0, "1A", CanvasSize{}), "1A");
    EXPECT_EQ(e.values[4], 0x1A);
    EXPECT_EQ(e.EditableColumn(5, 1), 1);

    e.currentText = "a longer text";
    EXPECT_EQ(e.CommitCell(5, 1, "ignored", CanvasSize{}), "a longer text");
    EXPECT_EQ(e.CellText(5, 1), "a longer text");
    EXPECT_EQ(e.CellText(5, 0), "1A");
    EXPECT_EQ(e.maxTextLength, 13);
    EXPECT_EQ(e.rect.right, 13 * 18);
}

// Texts are limited to 24 bytes. 30 ASCII bytes are cut to 24, but a two-byte character at bytes
// 24 and 25 would be split, so it is dropped whole and 23 bytes remain.
TEST(CDynamicStatesTest, TextsAreCutToTwentyFourBytesBetweenCharacters) {
    CDynamic e = NewElement();
    e.currentText = std::string(30, 'x');
    EXPECT_EQ(e.CommitCell(1, 1, "", CanvasSize{}).size(), 24u);
    e.currentText = std::string(23, 'y') + Utf8ToGbk("泵").value();
    EXPECT_EQ(e.CommitCell(1, 1, "", CanvasSize{}), std::string(23, 'y'));
}

// "four" is 4 × 18 = 72 pixels wide, so from x 400 it would end at 472 on a 432-pixel canvas; the
// element moves left until its right edge is 432.
TEST(CDynamicStatesTest, AWiderTextIsPulledBackOntoTheCanvas) {
    CDynamic e(3, Point{400, 0}, "a");
    e.currentText = "four";
    e.CommitCell(1, 1, "", CanvasSize{432, 144});
    EXPECT_EQ(e.rect.right, 432);
}

// Five two-byte characters are 10 bytes: 180 × 36 pixels, or 80 × 16 dots. The 432 × 144-pixel
// canvas is 192 × 64 dots, so each limit is the canvas less the size. Doubled to 360 pixels, the
// element no longer fits from x 300 and moves to left 72, which is x 32 in dots.
TEST(CDynamicStatesTest, PositionBoxesFollowTheSize) {
    CDynamic e(3, Point{300, 0}, Utf8ToGbk("动态文字串").value());
    EXPECT_EQ(e.PositionLimitsOn(CanvasSize{432, 144}), (PositionLimits{192 - 80, 64 - 16}));
    EXPECT_TRUE(e.SetDoubleSize(true, CanvasSize{432, 144}));
    EXPECT_EQ(e.rect, (Rect{72, 0, 432, 72}));
    EXPECT_EQ(e.x, 32);
    EXPECT_EQ(e.PositionLimitsOn(CanvasSize{432, 144}), (PositionLimits{192 - 160, 64 - 32}));
    e.SetPosition(4, 8);
    EXPECT_EQ(e.rect, (Rect{9, 18, 9 + 360, 18 + 72}));
}

// Reading a cell past the arrays returns an empty text without growing them, while committing row
// 40 grows values and valueTexts to 40. Rows outside 1 to 64 and columns other than 0 and 1 throw.
TEST(CDynamicStatesTest, CellsBeyondShortSlotArraysGrowThem) {
    CDynamic e(3);  // as loaded from an import: fewer value slots than the table's rows
    e.texts.assign(64, "");
    e.valueTexts.assign(32, "");
    e.values.assign(32, 0);
    EXPECT_EQ(e.CellText(40, 0), "");
    e.currentValue = 40;
    e.CommitCell(40, 0, "40", CanvasSize{});
    EXPECT_EQ(e.valueTexts.size(), 40u);
    EXPECT_EQ(e.values.size(), 40u);
    EXPECT_EQ(e.values[39], 40);

    for (int row : {0, 65}) {
        EXPECT_THROW(e.CommitCell(row, 0, "1", CanvasSize{}), std::out_of_range);
        EXPECT_THROW((void)e.CellText(row, 0), std::out_of_range);
    }
    EXPECT_THROW((void)e.EditableColumn(1, 2), std::out_of_range);
}

}  // namespace
}  // namespace kelvo
