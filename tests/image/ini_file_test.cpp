/*
 * Checks how IniFile reads names and values from text, how it refuses binary input, and how Set
 * and Text rewrite a file while keeping the lines they do not touch.
 */
#include "image/ini_file.h"

#include <gtest/gtest.h>

#include "support/format_error.h"

namespace kelvo {
namespace {

// Section and key names match without regard to case, and spaces around names and values are cut.
// Quotes are taken off, the first of two equal keys wins, and a line without '=' gives no value.
// Both CRLF and LF line ends are read, and a leading byte order mark is skipped.
TEST(IniFile, ReadsLikeTheSystemProfileFunctions) {
    const IniFile ini = IniFile::Parse(
        "\xEF\xBB\xBF; model list\r\n"
        "[Default]\r\n"
        "  Name = Kelvo 192 \r\n"
        "ptc=\"QeDrv.dll\"\r\n"
        "PTC=second.dll\r\n"
        "novalue\r\n"
        "[other]\n"
        "PTC=other.dll\n"
        "Empty=\n");
    EXPECT_EQ(ini.Get("default", "NAME"), "Kelvo 192");
    EXPECT_EQ(ini.Get("default", "PTC"), "QeDrv.dll");  // the first one, unquoted
    EXPECT_EQ(ini.Get("other", "ptc"), "other.dll");
    EXPECT_EQ(ini.Get("other", "Empty"), "");
    EXPECT_EQ(ini.Get("default", "novalue"), std::nullopt);
    EXPECT_EQ(ini.Get("missing", "PTC"), std::nullopt);
}

TEST(IniFile, CutsValuesTo255BytesAndRefusesBinaryFiles) {
    const IniFile ini = IniFile::Parse("[s]\nk=" + std::string(300, 'x') + "\n");
    EXPECT_EQ(ini.Get("s", "k")->size(), 255u);
    // A zero byte in the input must make Parse throw FormatError with ProfileNotText.
    const std::uint8_t binary[] = {'[', 's', ']', 0, '\n'};
    try {
        IniFile::Parse(std::span<const std::uint8_t>(binary));
        FAIL() << "a binary file was read as text";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.failure().id, MessageId::ProfileNotText);
    }
}

TEST(IniFile, WritingReplacesOrAddsAndKeepsTheRest) {
    IniFile ini = IniFile::Parse("; keep me\n[data]\nqev=old\nother=1\n[x]\ny=2\n");
    ini.Set("DATA", "qev", "new");
    ini.Set("data", "added", "3");
    ini.Set("fresh", "k", "v");
    // A changed key keeps the section's written case. A new key goes at the end of its own
    // section, before [x], and a new section goes at the end. Every line is written with CRLF.
    EXPECT_EQ(ini.Text(), "; keep me\r\n[data]\r\nqev=new\r\nother=1\r\nadded=3\r\n[x]\r\ny=2\r\n[fresh]\r\nk=v\r\n");
    EXPECT_EQ(IniFile::Parse(ini.Text()).Get("fresh", "k"), "v");
}

TEST(IniFile, WrittenTextReadsBackTheSameWithAByteOrderMark) {
    // Found by fuzzing: a second mark at the start hid a section header until the first mark
    // was dropped on writing.
    IniFile ini = IniFile::Parse("\xEF\xBB\xBF\xEF\xBB\xBF[default]\r]\r\nPTC=\r");
    ini.Set("default", "PTC", "driver.dll");
    EXPECT_TRUE(ini.Text().starts_with("\xEF\xBB\xBF\xEF\xBB\xBF[default]"));
    EXPECT_EQ(IniFile::Parse(ini.Text()).Get("default", "PTC"), "driver.dll");
    EXPECT_EQ(IniFile::Parse("\xEF\xBB\xBF[a]\nk=1\n").Get("a", "k"), "1");
}

}  // namespace
}  // namespace kelvo
