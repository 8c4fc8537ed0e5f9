/*
 * Checks that scrambling never leaves a version text unchanged and unscrambles back exactly, the
 * empty text included, while an empty or malformed stored text gives nullopt.
 */
#include "app/version_text.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(VersionText, ScramblesAndUnscramblesAndRefusesOtherTexts) {
    for (const std::string text : {"1.0.0.0", "0.1.0", "", "abcd", "v2 beta"}) {
        const std::string stored = ScrambleVersionText(text);
        EXPECT_NE(stored, text);
        EXPECT_EQ(UnscrambleVersionText(stored), text) << stored;
    }
    EXPECT_EQ(UnscrambleVersionText(""), std::nullopt);
    EXPECT_EQ(UnscrambleVersionText("abc9"), std::nullopt);
    EXPECT_EQ(UnscrambleVersionText("abc0"), std::nullopt);
    EXPECT_EQ(UnscrambleVersionText("abcd3x"), std::nullopt);
}

}  // namespace
}  // namespace kelvo
