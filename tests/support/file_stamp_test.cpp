/*
 * Tests for StampFile and CompareStamps, which record a file's existence, size and time and later
 * classify what happened to it, and for ReplacingNeedsQuestion, which decides from that class
 * whether a save must ask before writing over the file. Each case starts from a fresh six-byte
 * file whose time is pinned to second 1000.
 */
#include "support/file_stamp.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "fixtures/temp_dir.h"

namespace kelvo {
namespace {

using image_test::TempDir;

// Sets the file's modification time to a fixed second, so a rewrite within the same
// nanosecond tick of the clock still shows the content as the only difference.
void SetTime(const std::filesystem::path& file, long seconds) {
    // The first entry sets the access time and the second the modification time; both get the same
    // whole second.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(FileStamp, TellsWhatAnotherProgramDidToTheFile) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> act;
        DiskChange expected;
    };
    // Content is compared beyond size and time: the third case restores both and is still Changed.
    // A folder in the file's place counts as Removed.
    const std::vector<Case> cases = {
        {"nothing", [](const TempDir&) {}, DiskChange::Unchanged},
        {"touched", [](const TempDir& d) { SetTime(d / "p.wsw", 2000); }, DiskChange::Touched},
        {"same size, other bytes, same time",
         [](const TempDir& d) {
             d.Write("p.wsw", "abcdeX");
             SetTime(d / "p.wsw", 1000);
         },
         DiskChange::Changed},
        {"longer", [](const TempDir& d) { d.Write("p.wsw", "abcdefg"); }, DiskChange::Changed},
        {"removed", [](const TempDir& d) { std::filesystem::remove(d / "p.wsw"); }, DiskChange::Removed},
        {"replaced by a folder",
         [](const TempDir& d) {
             std::filesystem::remove(d / "p.wsw");
             std::filesystem::create_directory(d / "p.wsw");
         },
         DiskChange::Removed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("p.wsw", "abcdef");
        SetTime(dir / "p.wsw", 1000);
        const FileStamp read = StampFile((dir / "p.wsw").string());
        ASSERT_TRUE(read.exists);
        EXPECT_EQ(read.size, 6u);
        c.act(dir);
        EXPECT_EQ(CompareStamps(read, StampFile((dir / "p.wsw").string())), c.expected);
    }
}

TEST(FileStamp, OnlyForeignContentMakesASaveAsk) {
    TempDir dir;
    // Stamping a name that does not exist yet gives exists false, which compares as Created once
    // the file appears.
    const FileStamp none = StampFile((dir / "new.wsw").string());
    EXPECT_FALSE(none.exists);
    dir.Write("new.wsw", "x");
    EXPECT_EQ(CompareStamps(none, StampFile((dir / "new.wsw").string())), DiskChange::Created);
    EXPECT_TRUE(ReplacingNeedsQuestion(DiskChange::Changed));
    EXPECT_TRUE(ReplacingNeedsQuestion(DiskChange::Created));
    // Unchanged, touched and removed files are written over without a question.
    for (DiskChange quiet : {DiskChange::Unchanged, DiskChange::Touched, DiskChange::Removed}) {
        EXPECT_FALSE(ReplacingNeedsQuestion(quiet));
    }
}

}  // namespace
}  // namespace kelvo
