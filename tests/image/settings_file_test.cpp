/*
 * Checks the settings file, which holds at most two bytes. Reading a missing file creates it
 * empty, writing the position byte keeps the other byte, and a file that is too long is refused by
 * its message id and left as it was.
 */
#include "image/settings_file.h"

#include <gtest/gtest.h>

#include "fixtures/temp_dir.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

using image_test::TempDir;

TEST(SettingsFile, ReadCreateAndWriteKeepTheOtherByte) {
    TempDir dir;
    const auto path = dir / "QeRovakIn.dll";
    EXPECT_EQ(ReadSettingsFile(path), SettingsBytes{});
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);

    ASSERT_TRUE(WriteSettingsFile(path, 4, 9));
    // WriteSettingsFile stores 4 and 9. WriteSettingsPosition then replaces only the first byte,
    // giving 6 and 9.
    ASSERT_TRUE(WriteSettingsPosition(path, 6));
    EXPECT_EQ(dir.Read("QeRovakIn.dll"), (Bytes{6, 9}));
    EXPECT_EQ(ReadSettingsFile(path), (SettingsBytes{6, 9}));

    // One byte reads as a position with no second value, while three bytes throw.
    EXPECT_EQ(ParseSettingsFile(Bytes{5}), (SettingsBytes{5, std::nullopt}));
    EXPECT_THROW(ParseSettingsFile(Bytes{1, 2, 3}), FormatError);
    EXPECT_FALSE(WriteSettingsPosition(dir / "no-such-folder" / "QeRovakIn.dll", 1));
}

TEST(SettingsFile, AFileTooLongIsNamedByItsIdAndLeftAsItIs) {
    TempDir dir;
    const auto path = dir / "QeRovakIn.dll";
    dir.Write("QeRovakIn.dll", Bytes{1, 2, 3, 4, 5});
    try {
        ReadSettingsFile(path);
        FAIL() << "a five-byte settings file was read";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.failure(), (Failure{MessageId::SettingsFileTooLong, {path.string(), "5"}}));
    }
    EXPECT_EQ(dir.Read("QeRovakIn.dll"), (Bytes{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace kelvo
