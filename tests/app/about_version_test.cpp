/*
 * Tests LoadAboutVersion and ConfigFileToRead with config files in temporary folders. The version
 * is stored scrambled under the key qev of the section data. The tests write it with
 * ScrambleVersionText and read it back through StoredVersion.
 */
#include "app/about_version.h"

#include <gtest/gtest.h>

#include "app/version_text.h"
#include "fixtures/temp_dir.h"
#include "image/ini_file.h"

namespace kelvo {
namespace {

using image_test::TempDir;

// Returns an empty string when the file has no key qev in the section data.
std::string StoredVersion(const TempDir& dir) {
    const Bytes bytes = dir.Read("config.ini");
    return IniFile::Parse(bytes).Get("data", "qev").value_or("");
}

TEST(AboutVersion, ShowsTheStoredVersionAndWritesTheDefaultWhenThereIsNone) {
    TempDir dir;
    // CRLF line ends and a section placed before data must not stop the version from being found.
    dir.Write("config.ini", "[other]\r\nkey=1\r\n[data]\r\nqev=" + ScrambleVersionText("2.3.4.5") + "\r\n");
    EXPECT_EQ(LoadAboutVersion(dir / "config.ini", dir / "config.ini"), "2.3.4.5");

    TempDir empty;
    // With no file, the default version is shown and also written.
    EXPECT_EQ(LoadAboutVersion(empty / "config.ini", empty / "config.ini"), "1.0.0.0");
    EXPECT_EQ(UnscrambleVersionText(StoredVersion(empty)), "1.0.0.0");

    TempDir blank;
    blank.Write("config.ini", "[other]\nkey=1\n[data]\nqev=\n");
    EXPECT_EQ(LoadAboutVersion(blank / "config.ini", blank / "config.ini"), "1.0.0.0");
    EXPECT_EQ(UnscrambleVersionText(StoredVersion(blank)), "1.0.0.0");
    // Writing the default keeps the other sections' keys.
    EXPECT_EQ(IniFile::Parse(blank.Read("config.ini")).Get("other", "key"), "1");
}

TEST(AboutVersion, LeavesAFileItCannotUnderstandAsItWas) {
    TempDir dir;
    // A value that does not unscramble gives the default version, but the file is left unchanged.
    dir.Write("config.ini", "[data]\nqev=not scrambled\n");
    EXPECT_EQ(LoadAboutVersion(dir / "config.ini", dir / "config.ini"), "1.0.0.0");
    EXPECT_EQ(StoredVersion(dir), "not scrambled");
    // The file holds a NUL byte, 12 bytes in all. Its size staying the same shows that it was not
    // written.
    dir.Write("config.ini", std::string("[data]\0qev=x", 12));
    EXPECT_EQ(LoadAboutVersion(dir / "config.ini", dir / "config.ini"), "1.0.0.0");
    EXPECT_EQ(dir.Read("config.ini").size(), 12u);
}

TEST(AboutVersion, ReadsTheWritableCopyOnceItExists) {
    TempDir program, writable;
    // The program folder's copy is read until a copy exists in the writable folder, even an empty
    // one.
    EXPECT_EQ(ConfigFileToRead(program.path(), writable.path()), program / "config.ini");
    writable.Write("config.ini", "");
    EXPECT_EQ(ConfigFileToRead(program.path(), writable.path()), writable / "config.ini");
}

}  // namespace
}  // namespace kelvo
