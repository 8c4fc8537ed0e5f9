/*
 * Table-driven checks for the register limit helpers, which share one model: a limit is held as a
 * 32-bit stored value whose meaning depends on the sign flag, so unsigned 4294967295 and -1 share
 * one bit pattern. Ranges come from byte width and sign. Values are clamped or parsed into that
 * stored form and read back, and an upper/lower pair is reordered when it is not strictly
 * ascending. Each loop streams its inputs on failure to identify the broken row.
 */
#include "elements/register_limits.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// 2^31 in 64 bits, so -k2p31 and k2p31 - 1 give the signed 32-bit bounds without overflow.
constexpr std::int64_t k2p31 = 2147483648;

TEST(RegisterLimitsTest, RangeByBytesAndSign) {
    struct Case {
        unsigned bytes;
        bool isSigned;
        std::int64_t min, max;
    };
    const Case cases[] = {
        {0, false, 0, 0},          {0, true, 0, 0},  // bit areas hold no number
        {1, false, 0, 255},        {1, true, -128, 127},
        {2, false, 0, 65535},      {2, true, -32768, 32767},
        {4, false, 0, 4294967295}, {4, true, -k2p31, k2p31 - 1},
        {8, false, 0, 4294967295}, {8, true, -k2p31, k2p31 - 1},  // never more than the 32 stored bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LimitRangeForBytes(c.bytes, c.isSigned), (LimitRange{c.min, c.max, c.isSigned}))
            << c.bytes << " " << c.isSigned;
    }
}

// Expected values are 2^(8·bytes) − 1 cut to 32 bits. Two bytes give 65535, and four bytes give
// 4294967295, whose bit pattern reads as -1. Any width past four keeps all 32 bits set.
TEST(RegisterLimitsTest, DefaultUpperLimitKeptIn32Bits) {
    EXPECT_EQ(DefaultUpperLimit(0), 0);
    EXPECT_EQ(DefaultUpperLimit(1), 255);
    EXPECT_EQ(DefaultUpperLimit(2), 65535);
    EXPECT_EQ(DefaultUpperLimit(4), -1);
    EXPECT_EQ(DefaultUpperLimit(15), -1);
}

TEST(RegisterLimitsTest, FitLimitClampsIntoTheRangeAnd32Bits) {
    const LimitRange unsigned16{0, 65535, false};
    const LimitRange signed16{-32768, 32767, true};
    const LimitRange unsigned32{0, 4294967295, false};
    const LimitRange signed32{-k2p31, k2p31 - 1, true};
    const LimitRange counters{200, 255, false};
    struct Case {
        std::int64_t value;
        LimitRange range;
        std::int32_t stored;
    };
    // Clamping goes to the range first and then to the stored type. 65535 in signed16 becomes
    // 32767, and 300 in the 200..255 counter range becomes 255.
    const Case cases[] = {
        {65535, signed16, 32767},
        {-5, unsigned16, 0},
        {100000, unsigned16, 65535},
        {-40000, signed16, -32768},
        {1234, unsigned16, 1234},
        {4294967295, signed32, 2147483647},
        {-k2p31, signed32, -2147483647},  // the most negative value is refused
        {4294967295, unsigned32, -1},     // stored as its bit pattern
        {-1, unsigned32, 0},
        {300, counters, 255},
        {5, counters, 200},
        {77, LimitRange{0, 0, false}, 0},
        {77, LimitRange{10, 3, true}, 3},  // an empty range holds its max
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitLimit(c.value, c.range), c.stored)
            << c.value << " in [" << c.range.min << ", " << c.range.max << "]";
    }
}

TEST(RegisterLimitsTest, StoredLimitsReadAsShown) {
    // The sign flag decides how the same bits read: unsigned -1 is 4294967295, while a signed
    // stored value comes back unchanged.
    EXPECT_EQ(LimitAsNumber(-1, false), 4294967295);
    EXPECT_EQ(LimitAsNumber(-1, true), -1);
    EXPECT_EQ(LimitAsNumber(65535, true), 65535);
}

TEST(RegisterLimitsTest, TypedWideLimits) {
    struct Case {
        const char* text;
        bool isSigned;
        std::optional<std::int32_t> value;
    };
    // Unsigned text accepts 0 through 4294967295 and returns its bit pattern. Signed text accepts
    // -2147483647 through 2147483647, the same bounds FitLimit keeps. One leading '+' is allowed;
    // empty text, a lone sign, trailing letters or too many digits give nullopt.
    const Case cases[] = {
        {"4294967295", false, -1},
        {"4294967296", false, std::nullopt},
        {"-1", false, std::nullopt},
        {"0", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483647", true, -2147483647},
        {"-2147483648", true, std::nullopt},
        {"3000000000", true, std::nullopt},
        {"+7", true, 7},
        {"+-7", true, std::nullopt},
        {"12a", false, std::nullopt},
        {"", false, std::nullopt},
        {"-", true, std::nullopt},
        {"99999999999999999999999", false, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseWideLimit(c.text, c.isSigned), c.value) << c.text;
}

TEST(RegisterLimitsTest, LimitOrderFix) {
    struct Case {
        bool isSigned;
        std::int32_t upper, lower;
        bool changed;
        std::int32_t fixedUpper, fixedLower;
    };
    // The upper normally becomes lower + 1, so 3 over 65535 gives 65536. When the lower is -1 or
    // 2147483647, the upper takes the lower's value and the lower drops by one instead. Pairs
    // already ascending in their sign, such as unsigned -1 over 5, are left alone and the call
    // returns false.
    const Case cases[] = {
        {false, 0, 0, true, 1, 0},    {false, 3, 65535, true, 65536, 65535},
        {false, 5, -1, true, -1, -2}, {false, -1, 5, false, -1, 5},
        {true, -1, -1, true, -1, -2}, {true, 0, -1, false, 0, -1},
        {true, -7, -3, true, -2, -3}, {true, 2147483647, 2147483647, true, 2147483647, 2147483646},
    };
    for (const auto& c : cases) {
        // Copies are needed because FixLimitOrder rewrites both limits in place through its
        // reference parameters.
        std::int32_t upper = c.upper;
        std::int32_t lower = c.lower;
        EXPECT_EQ(FixLimitOrder(upper, lower, c.isSigned), c.changed) << c.upper << " " << c.lower;
        EXPECT_EQ(upper, c.fixedUpper) << c.upper << " " << c.lower;
        EXPECT_EQ(lower, c.fixedLower) << c.upper << " " << c.lower;
    }
}

}  // namespace
}  // namespace kelvo
