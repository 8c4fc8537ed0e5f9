/*
 * Tests that GbkToUtf8 and Utf8ToGbk convert Chinese text both ways, that any byte string comes
 * back unchanged from the round trip, and that Utf8ToGbk returns no value for text GBK cannot hold
 * or for malformed UTF-8.
 */
#include "support/gbk.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(GbkTest, ConvertsChineseBothWays) {
    const std::string gbk = "\xCE\xC4\xD7\xD6\xB4\xAE";  // 文字串
    EXPECT_EQ(GbkToUtf8(gbk), "文字串");
    EXPECT_EQ(Utf8ToGbk("文字串"), gbk);
    EXPECT_EQ(Utf8ToGbk("A1 泵站"), std::string("A1 \xB1\xC3\xD5\xBE"));
}

TEST(GbkTest, EveryByteStringSurvivesTheRoundTrip) {
    // Broken and truncated sequences must come back byte for byte.
    const std::vector<std::string> cases = {
        std::string("\x80"),
        std::string("\xFF"),
        std::string("\xB1"),
        std::string("ab\xB1"),
        std::string("\x81\x20"),
        std::string("\xFE\xFF\x00\x01", 4),
        std::string("\xA1\xA1\xB0\xA1"),
    };
    for (const auto& gbk : cases) {
        auto back = Utf8ToGbk(GbkToUtf8(gbk));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, gbk);
    }
    // Each of the 256 byte values appears, including zero, next to its complement, giving many
    // different neighbouring pairs.
    std::string all;
    for (int a = 0; a < 256; ++a) {
        all += static_cast<char>(a);
        all += static_cast<char>(255 - a);
    }
    EXPECT_EQ(Utf8ToGbk(GbkToUtf8(all)), all);
}

TEST(GbkTest, RefusesTextGbkCannotHoldAndBrokenUtf8) {
    EXPECT_FALSE(Utf8ToGbk("\xF0\x9F\x98\x80").has_value());  // an emoji
    EXPECT_FALSE(Utf8ToGbk("\xC3").has_value());              // cut sequence
    EXPECT_FALSE(Utf8ToGbk("\xC0\xAF").has_value());          // overlong
}

}  // namespace
}  // namespace kelvo
