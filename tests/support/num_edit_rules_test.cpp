/*
 * Table tests for NumEditRules, which checks, reads, formats, clamps and steps the text of a
 * number box in unsigned, signed, hexadecimal or octal mode, and writes and reads a bound variable
 * of one of several widths. RulesFor builds the rules for each row, so a row states its mode,
 * range and expected result together.
 */
#include "support/num_edit_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kelvo {
namespace {

enum class Mode { Unsigned, Signed, Hex, Octal };

// SetOctal comes last so that whatever SetHex does to the octal flag, Octal mode ends with it set
// and the other modes with it clear.
NumEditRules RulesFor(Mode mode, double minimum, double maximum) {
    NumEditRules rules;
    rules.SetRange(minimum, maximum);
    rules.SetSigned(mode == Mode::Signed);
    rules.SetHex(mode == Mode::Hex, 0);
    rules.SetOctal(mode == Mode::Octal);
    return rules;
}

struct TextCase {
    Mode mode;
    double minimum, maximum;
    std::string text;
    NumValidity validity;
    std::int64_t value;  // what the text reads as (0 unless valid)
};

TEST(NumEditRulesTest, ValidatesAndReadsTextsInEveryMode) {
    using V = NumValidity;
    // Only Signed mode takes a lone minus as LoneMinus; Unsigned calls it Malformed and a negative
    // number OutOfRange. Decimal texts allow spaces around the number and a plus sign, while hex
    // allows neither. A number too big for any width is OutOfRange, not Malformed.
    const std::vector<TextCase> cases = {
        {Mode::Unsigned, 0, 255, "12", V::Valid, 12},
        {Mode::Unsigned, 0, 255, "12a", V::Malformed, 0},
        {Mode::Unsigned, 0, 255, "a12", V::Malformed, 0},
        {Mode::Unsigned, 0, 255, "", V::Empty, 0},
        {Mode::Unsigned, 0, 255, "-", V::Malformed, 0},
        {Mode::Unsigned, 0, 255, "256", V::OutOfRange, 0},
        {Mode::Unsigned, 0, 255, "-1", V::OutOfRange, 0},  // unsigned boxes hold no negative value
        {Mode::Unsigned, 0, 255, " 7 ", V::Valid, 7},
        {Mode::Unsigned, 0, 255, "+7", V::Valid, 7},
        {Mode::Unsigned, 0, 255, "1 2", V::Malformed, 0},
        {Mode::Unsigned, 0, 255, "99999999999999999999999", V::OutOfRange, 0},
        {Mode::Unsigned, 0, 4294967295.0, "4294967295", V::Valid, 4294967295},
        {Mode::Signed, -100, 100, "-", V::LoneMinus, 0},
        {Mode::Signed, -100, 100, "-50", V::Valid, -50},
        {Mode::Signed, -100, 100, "-101", V::OutOfRange, 0},
        {Mode::Signed, -100, 100, "5-", V::Malformed, 0},
        {Mode::Hex, 0, 65535, "FF", V::Valid, 255},
        {Mode::Hex, 0, 65535, "ff", V::Valid, 255},
        {Mode::Hex, 0, 65535, "G1", V::Malformed, 0},
        {Mode::Hex, 0, 65535, "-1", V::Malformed, 0},
        {Mode::Hex, 0, 65535, " FF", V::Malformed, 0},
        {Mode::Hex, 0, 65535, "", V::Empty, 0},
        {Mode::Hex, 0, 65535, "10000", V::OutOfRange, 0},
        {Mode::Octal, 0, 511, "777", V::Valid, 511},
        {Mode::Octal, 0, 511, "1000", V::OutOfRange, 0},  // 512: the range holds the octal value
        {Mode::Octal, 0, 511, "8", V::Malformed, 0},
        {Mode::Octal, 0, 511, "", V::Malformed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\" in mode " + std::to_string(static_cast<int>(c.mode)));
        const NumEditRules rules = RulesFor(c.mode, c.minimum, c.maximum);
        EXPECT_EQ(rules.Validate(c.text), c.validity);
        EXPECT_EQ(rules.ValueOf(c.text), c.value);
    }
}

// Empty and LoneMinus are not values yet but are still kept while typing.
TEST(NumEditRulesTest, TypingKeepsOnlyValidEmptyOrLoneMinusTexts) {
    EXPECT_TRUE(KeepsTypedText(NumValidity::Valid));
    EXPECT_TRUE(KeepsTypedText(NumValidity::Empty));
    EXPECT_TRUE(KeepsTypedText(NumValidity::LoneMinus));
    EXPECT_FALSE(KeepsTypedText(NumValidity::OutOfRange));
    EXPECT_FALSE(KeepsTypedText(NumValidity::Malformed));
}

struct FormatCase {
    Mode mode;
    double minimum, maximum;
    std::int64_t value;
    std::string text;
};

TEST(NumEditRulesTest, FormatsTheClampedValue) {
    // Values are clamped before formatting: 300 shows as 255, -5 in an unsigned box shows as 0
    // even though the range goes below zero, and 4096 in a 0 to 255 hex box shows as FF.
    const std::vector<FormatCase> cases = {
        {Mode::Unsigned, 1, 1, 5, "1"},  // a one-value range shows that value
        {Mode::Unsigned, 0, 255, 300, "255"}, {Mode::Unsigned, -65535, 65535, -5, "0"},
        {Mode::Signed, -10, 10, -5, "-5"},    {Mode::Signed, -10, 10, -50, "-10"},
        {Mode::Hex, 0, 65535, 255, "FF"},     {Mode::Hex, 0, 255, 4096, "FF"},
        {Mode::Octal, 0, 511, 8, "10"},       {Mode::Unsigned, 0, 4294967295.0, 4294967295, "4294967295"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        EXPECT_EQ(RulesFor(c.mode, c.minimum, c.maximum).Format(c.value), c.text);
    }
}

TEST(NumEditRulesTest, RangeWithMinimumNotBelowMaximumDisables) {
    NumEditRules rules;
    // A range whose minimum equals its maximum disables the rules, yet Clamp still returns that
    // value; with 9 to 3, Clamp(5) gives 3, so the maximum is applied last.
    EXPECT_FALSE(rules.SetRange(1, 1));
    EXPECT_FALSE(rules.enabled());
    EXPECT_EQ(rules.Clamp(0), 1);
    EXPECT_FALSE(rules.SetRange(9, 3));
    EXPECT_EQ(rules.Clamp(5), 3);
    EXPECT_TRUE(rules.SetRange(0, 3));
    EXPECT_EQ(rules.Clamp(5), 3);
}

struct StepCase {
    Mode mode;
    double minimum, maximum;
    int step;
    std::int64_t value;
    int n;
    std::int64_t result;
};

TEST(NumEditRulesTest, StepsStayInsideTheRange) {
    // The result is value plus step times n, clamped without wrapping: 250 + 10 = 260 gives 255,
    // -9 - 5 = -14 gives -10, and 7 - 3 gives 4.
    const std::vector<StepCase> cases = {
        {Mode::Unsigned, 0, 255, 1, 0, -1, 0},  // no wrap to 255
        {Mode::Unsigned, 5, 255, 1, 5, -1, 5},     {Mode::Unsigned, 0, 255, 1, 255, 1, 255},
        {Mode::Unsigned, 0, 255, 10, 250, 1, 255}, {Mode::Unsigned, 0, 255, 1, 7, 1, 8},
        {Mode::Unsigned, 0, 255, 1, 7, -3, 4},     {Mode::Signed, -10, 10, 5, -9, -1, -10},
        {Mode::Signed, -10, 10, 2, 3, 1, 5},       {Mode::Signed, -10, 10, 1, 0, -1, -1},
        {Mode::Hex, 0, 65535, 16, 0, 1, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value) + " by " + std::to_string(c.n));
        NumEditRules rules = RulesFor(c.mode, c.minimum, c.maximum);
        rules.SetStep(c.step);
        EXPECT_EQ(rules.Stepped(c.value, c.n), c.result);
    }
}

TEST(NumEditRulesTest, HexModeKeepsOctalOnlyForTheOctalProtocol) {
    NumEditRules rules;
    rules.SetOctal(true);
    // With the octal protocol, turning hex off leaves octal on; turning hex on with protocol 3
    // clears octal.
    rules.SetHex(false, NumEditRules::kOctalProtocol);
    EXPECT_TRUE(rules.octal());
    rules.SetHex(true, 3);
    EXPECT_FALSE(rules.octal());
    EXPECT_TRUE(rules.hex());
}

TEST(NumEditRulesTest, BindingKeepsOneVariableOfItsWidth) {
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    std::int16_t screen = 0;
    std::int32_t limit = 0;
    std::uint32_t address = 0;
    std::int64_t wide = 0;
    struct BindCase {
        NumBinding binding;
        int kind;
        std::int64_t written;
        std::int64_t readBack;
    };
    // NumBindingKind gives -1 for an empty binding and 1 to 5 for the widths used here. Writes
    // wrap to the bound width: 300 in a byte reads back 44 (300 - 256), and -5 in an unsigned
    // 16-bit word reads back 65531.
    const std::vector<BindCase> cases = {
        {NumBinding{}, -1, 5, 0},
        {&byte, 1, 300, 44},  // the width keeps what it holds
        {&word, 2, -5, 65531},
        {&screen, 2, -5, -5},
        {&limit, 3, -70000, -70000},
        {&address, 4, 4294967295, 4294967295},
        {&wide, 5, 4294967295, 4294967295},
    };
    NumEditRules rules;
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        rules.Bind(c.binding);
        EXPECT_EQ(NumBindingKind(rules.binding()), c.kind);
        rules.WriteBound(c.written);
        EXPECT_EQ(rules.ReadBound(), c.readBack);
    }
    // Rebinding sends writes to the new variable only; word keeps the value its own case wrote.
    rules.Bind(&byte);
    rules.WriteBound(9);
    EXPECT_EQ(byte, 9);
    EXPECT_EQ(word, 65531);  // the earlier binding is no longer written
}

}  // namespace
}  // namespace kelvo
