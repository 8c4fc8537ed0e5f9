/*
 * Table-driven checks of TerminalSafe and EchoName. Control bytes, C1 controls and byte runs that
 * are not valid UTF-8 must come out as visible backslash escapes, while valid text such as Chinese
 * passes through unchanged. Escaping an already escaped result must change nothing. Echoed names
 * are cut after a count of characters, not bytes, and get an ellipsis.
 */
#include "support/terminal_text.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(TerminalTextTest, ControlCharactersAndBrokenBytesBecomeVisibleEscapes) {
    struct Case {
        std::string_view in, out;
    };
    const Case cases[] = {
        {"泵站 1", "泵站 1"},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
        {"line\nkelvo-cli: fake", "line\\nkelvo-cli: fake"},
        {"a\rb\tc\x7f", "a\\rb\\tc\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\x9b31m"},                                          // C1 control sequence introducer
        {"\xff\xfe ok \xe6\xb3", "\\xff\\xfe ok \\xe6\\xb3"},  // not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                            // overlong
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalSafe(c.in), c.out) << c.in;
        // A second pass must equal the first, so backslashes written by the first pass are not
        // escaped again.
        EXPECT_EQ(TerminalSafe(TerminalSafe(c.in)), TerminalSafe(c.in));
    }
}

TEST(TerminalTextTest, EchoedNamesAreCutByCharacters) {
    EXPECT_EQ(EchoName("short"), "short");
    EXPECT_EQ(EchoName(std::string(5000, 'k'), 10), "kkkkkkkkkk…");
    // A limit of 3 keeps three whole characters, "泵站泵", which is 9 bytes in UTF-8.
    EXPECT_EQ(EchoName("泵站泵站", 3), "泵站泵…");
    // Each newline counts as one character even though it is shown as two: a limit of 2 keeps
    // "\n\n".
    EXPECT_EQ(EchoName("\n\n\n", 2), "\\n\\n…");
}

}  // namespace
}  // namespace kelvo
