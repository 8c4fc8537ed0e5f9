#include "support/text_limit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/gbk.h"

namespace kelvo {
namespace {

TEST(TextLimitTest, KeystrokeIsKeptOnlyWhenTheGbkBytesFit) {
    const TextLimit limit(4);
    struct Case {
        std::string utf8;
        std::optional<std::string> gbk;
    };
    const std::vector<Case> cases = {
        {"", std::string()},
        {"abcd", "abcd"},
        {"abcde", std::nullopt},
        {"文字", std::string("\xCE\xC4\xD7\xD6")},  // two bytes each
        {"文字a", std::nullopt},
        {"a文b", std::string("a\xCE\xC4") + "b"},
        {"\xF0\x9F\x98\x80", std::nullopt},  // no GBK form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(limit.Typed(c.utf8), c.gbk);
    }
}

TEST(TextLimitTest, OtherChangesAreCutAtACharacterBoundary) {
    struct Case {
        std::size_t max;
        std::string utf8;
        std::string gbk;
    };
    const std::vector<Case> cases = {
        {5, "文字串", "\xCE\xC4\xD7\xD6"},  // the third character would be split
        {3, "a文字", "a\xCE\xC4"},
        {10,
         "a\xF0\x9F\x98\x80"
         "b",
         "ab"},  // what GBK cannot hold is left out
        {0, "abc", ""},
        {TextLimit::kDescriptionLimit, "泵站 1", "\xB1\xC3\xD5\xBE 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(TextLimit(c.max).Limited(c.utf8), c.gbk);
    }
}

TEST(TextLimitTest, BytesThatAreNotGbkSurviveTheBox) {
    // A project text with a stray byte is shown escaped and must come back unchanged.
    const std::string stored =
        "a\x80"
        "b";
    EXPECT_EQ(TextLimit(10).Typed(GbkToUtf8(stored)), stored);
    EXPECT_EQ(TextLimit(10).Limited(GbkToUtf8(stored)), stored);
}

}  // namespace
}  // namespace kelvo
