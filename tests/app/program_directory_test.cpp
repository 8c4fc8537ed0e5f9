// Where the program's data files are read and where the editor writes its own files.
#include "app/program_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "fixtures/temp_dir.h"

namespace kelvo {
namespace {

using image_test::TempDir;

EnvironmentLookup Env(std::map<std::string, std::string> values) {
    return [values](std::string_view name) -> std::optional<std::string> {
        auto it = values.find(std::string(name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(ProgramDirectory, IsTheFolderOfTheRunningProgram) {
    const auto dir = ProgramDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "kelvo_image_tests"));
}

TEST(ProgramDirectory, UserDataFolderFollowsXdgThenHome) {
    EXPECT_EQ(UserDataDirectory(Env({{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}})), "/x/data/kelvo");
    EXPECT_EQ(UserDataDirectory(Env({{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}})),
              "/home/u/.local/share/kelvo");
    EXPECT_EQ(UserDataDirectory(Env({{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}})), "/home/u/.local/share/kelvo");
    EXPECT_EQ(UserDataDirectory(Env({})), "");
}

TEST(ProgramDirectory, WritesGoBesideTheProgramWhenPossibleElseToTheUserFolder) {
    TempDir dir;
    const auto program = dir / "prog";
    std::filesystem::create_directories(program);
    const auto env = Env({{"XDG_DATA_HOME", (dir / "xdg").string()}});
    EXPECT_EQ(WritableDirectory(program, env), program);

    // A program folder that cannot be written (here: one that is not there).
    EXPECT_EQ(WritableDirectory(dir / "gone", env), dir / "xdg" / "kelvo");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "kelvo"));
    // An installed program directory is the system's, even when this user (root) may write it.
    std::ofstream(program / std::string(kInstalledMarkerName)) << "";
    EXPECT_EQ(WritableDirectory(program, env), dir / "xdg" / "kelvo");

    // Nowhere to go: the program folder stays the answer.
    EXPECT_EQ(WritableDirectory(dir / "gone", Env({})), dir / "gone");
}

}  // namespace
}  // namespace kelvo
