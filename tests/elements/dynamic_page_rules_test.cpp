// What the dynamic text's page does to the element after a control changed.
#include "elements/dynamic_page_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "elements/dynamic.h"

namespace kelvo {
namespace {

// Pairs a protocol number with the profile that ApplyProtocolProfile fills for it, and hands both
// to the rules as a ProtocolContext.
struct Protocol {
    explicit Protocol(int number) : protocol(number) { ApplyProtocolProfile(profile, number, 1); }
    ProtocolContext ctx() const { return {protocol, profile}; }
    int protocol;
    ProtocolProfile profile;
};

// Slot 0 holds value 1 (the new element's); slot 1 value 300, slot 2 value -5.
CDynamic ElementWithStates(int protocol) {
    CDynamic e(protocol, Point{0, 0}, "start");
    e.mode = 1;
    e.signedValue = 1;
    // 300 needs more than one byte and -5 needs a sign, so each change below shows whether the
    // rules clamp or reformat these slots.
    for (auto [slot, value] : {std::pair{1, 300}, std::pair{2, -5}}) {
        e.values[slot] = value;
        e.valueTexts[slot] = std::to_string(value);
        e.texts[slot] = "t";
    }
    return e;
}

// Each case starts from the same element, makes one change, and checks what ApplyDynamicPageChange
// returns and leaves in slots 1 and 2. Switching to HEX/BCD prints 300 as "12c" and clamps -5 to
// 0. Clearing the sign clamps -5 to 0. The one-byte area clamps 300 to 127. Only double size asks
// for a reposition.
TEST(DynamicPageRulesTest, ChangesAndWhatTheyDo) {
    const Protocol modbus(3);
    const Protocol p1(1);  // word areas B (one byte), W, D
    struct Case {
        const char* what;
        const Protocol& protocol;
        std::function<void(CDynamic&)> change;
        PageUpdate update;
        const char* slot1;
        const char* slot2;
    };
    const Case cases[] = {
        {"to HEX/BCD", modbus, [](CDynamic& e) { e.mode = 0; }, {false}, "12c", "0"},
        {"unsigned", modbus, [](CDynamic& e) { e.signedValue = 0; }, {false}, "300", "0"},
        {"byte area", p1, [](CDynamic& e) { e.area = 0; }, {false}, "127", "-5"},
        {"double size", modbus, [](CDynamic& e) { e.doubleSize = 1; }, {true}, "300", "-5"},
        {"inverse", modbus, [](CDynamic& e) { e.inverse = 1; }, {false}, "300", "-5"},
        {"station", modbus, [](CDynamic& e) { e.station = 7; }, {false}, "300", "-5"},
    };
    for (const Case& c : cases) {
        CDynamic e = ElementWithStates(c.protocol.protocol);
        // Every case starts on area 2 so that the byte-area case, area 0 under protocol 1, is a
        // real change.
        e.area = 2;
        // The rules compare the element against this copy to find which control changed.
        const CDynamic before = e;
        c.change(e);
        const PageUpdate u = ApplyDynamicPageChange(e, before, c.protocol.ctx());
        EXPECT_EQ(u.reposition, c.update.reposition) << c.what;
        EXPECT_EQ(e.valueTexts[1], c.slot1) << c.what;
        EXPECT_EQ(e.valueTexts[2], c.slot2) << c.what;
    }
}

// Both sides of the rectangle double, not only the width.
TEST(DynamicPageRulesTest, DoubleSizeDoublesTheRectangle) {
    const Protocol modbus(3);
    CDynamic e = ElementWithStates(3);
    const CDynamic before = e;
    e.doubleSize = 1;
    ApplyDynamicPageChange(e, before, modbus.ctx());
    EXPECT_EQ(e.rect.right - e.rect.left, 2 * (before.rect.right - before.rect.left));
    EXPECT_EQ(e.rect.bottom - e.rect.top, 2 * (before.rect.bottom - before.rect.top));
}

// Signed decimal gives -32768 to 32767 and enables the sign control. Unsigned HEX/BCD gives 0 to
// 65535, shown in hex, with the sign control off. Protocol 1's one-byte area gives 0 to 255. The
// lowest address is 1 under protocol 3 but 0 under protocol 1.
TEST(DynamicPageRulesTest, RangesAndControlsFollowModeSignAndArea) {
    const Protocol modbus(3);
    const Protocol p1(1);
    CDynamic e = ElementWithStates(3);
    EXPECT_EQ(DynamicRanges(modbus.ctx(), e).stateValue, (NumberBoxRange{-32768, 32767}));
    EXPECT_EQ(DynamicRanges(modbus.ctx(), e).address.min, 1);
    EXPECT_TRUE(DynamicControls(modbus.ctx(), e).signedEnabled);
    e.mode = 0;
    e.signedValue = 0;
    EXPECT_EQ(DynamicRanges(modbus.ctx(), e).stateValue, (NumberBoxRange{0, 65535}));
    EXPECT_TRUE(DynamicRanges(modbus.ctx(), e).stateValueHex);
    EXPECT_FALSE(DynamicControls(modbus.ctx(), e).signedEnabled);
    CDynamic b = ElementWithStates(1);
    b.area = 0;
    b.signedValue = 0;
    EXPECT_EQ(DynamicRanges(p1.ctx(), b).stateValue, (NumberBoxRange{0, 255}));
    EXPECT_EQ(DynamicRanges(p1.ctx(), b).address.min, 0);
}

// Rows count from 1, so row 2 is slot 1 and row 5 is slot 4. A text cell takes its text from
// currentText, and a value cell takes its number from currentValue, while the string argument
// becomes the value text.
TEST(DynamicPageRulesTest, CommittingCells) {
    const Protocol modbus(3);
    CDynamic e = ElementWithStates(3);
    // A longer text widens the element.
    e.currentText = "a much longer text";
    EXPECT_TRUE(CommitDynamicCell(e, 2, 1, "", modbus.ctx()).reposition);
    EXPECT_EQ(e.texts[1], "a much longer text");
    // Emptying its value frees the slot and takes its text, so the element narrows again.
    EXPECT_TRUE(CommitDynamicCell(e, 2, 0, "", modbus.ctx()).reposition);
    EXPECT_EQ(e.valueTexts[1], "");
    EXPECT_EQ(e.texts[1], "");
    e.currentValue = 42;
    const PageUpdate u = CommitDynamicCell(e, 5, 0, "42", modbus.ctx());
    EXPECT_FALSE(u.reposition);
    EXPECT_EQ(e.values[4], 42);
    EXPECT_EQ(e.valueTexts[4], "42");
}

}  // namespace
}  // namespace kelvo
