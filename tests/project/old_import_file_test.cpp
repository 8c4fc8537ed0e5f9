// The import on files: messages, where the new project goes, and that failures leave nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fixtures/recording_prompter.h"
#include "old_file_builder.h"
#include "project/old_import.h"
#include "project/project_file.h"
#include "support/file_io.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using testing::OldFileBuilder;

// A fresh folder under /tmp, removed with everything in it.
class TempDir {
public:
    // mkdtemp fills in the XXXXXX of the local array in place and creates the folder, so path_
    // copies the name before that array goes out of scope.
    TempDir() {
        char pattern[] = "/tmp/kelvo-olp-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    // remove_all deletes the folder with everything written into it, and as a destructor it also
    // runs when an ASSERT leaves the test early.
    ~TempDir() { fs::remove_all(path_); }
    // Joins a name onto the folder and returns a plain string, the form the import functions take,
    // as in dir / "a.olp".
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // The names in the folder, so a test sees stray temporary files.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
        // Sorting makes the comparisons independent of the order in which the directory is listed.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

// The stream truncates any existing file and is destroyed at the end of the statement, so the
// bytes are flushed and closed before the next line reads the file.
void WriteBytes(const std::string& path, const Bytes& data) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// A small valid old file with protocol code 9, two screens (the first described "main") and one
// alarm text; the success test expects code 9 to be summarized as protocol 4.
Bytes OldProject() {
    OldFileBuilder old;
    old.header().U8(OldFileBuilder::kProtocolCode, 9);
    old.Screen(1, "main").Screen(2).AlarmText("alarm");
    return old.Build();
}

// The whole successful path: the default target keeps the folder and swaps the extension, the only
// prompt is the success message, the written bytes equal the in-memory conversion, and the result
// passes CheckProjectFile and loads with both screens.
TEST(OldImportFileTest, WritesTheProjectBesideTheOldFile) {
    TempDir dir;
    const std::string oldPath = dir / "plant.v2.olp";
    WriteBytes(oldPath, OldProject());
    const std::string newPath = DefaultImportTarget(oldPath);
    EXPECT_EQ(newPath, dir / "plant.v2.wsw");

    RecordingPrompter prompter;
    const OldImportOutcome outcome = ImportOldProject(oldPath, newPath, prompter);
    ASSERT_TRUE(outcome.ok()) << outcome.detail;
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"旧工程导入成功!"});
    EXPECT_EQ(outcome.summary.screens, 2u);
    EXPECT_EQ(outcome.summary.alarmTexts, 1u);
    EXPECT_EQ(outcome.summary.protocol, 4);
    EXPECT_EQ(ReadFileBytes(newPath), ConvertOldProject(OldProject()).project);
    // Only the two project files remain, so nothing used on the way to writing is left in the
    // folder.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"plant.v2.olp", "plant.v2.wsw"}));

    RecordingPrompter check;
    EXPECT_TRUE(CheckProjectFile(newPath, check));
    const ProjectLoad load = LoadProjectFile(newPath);
    ASSERT_NE(load.project, nullptr) << load.error;
    EXPECT_EQ(load.project->screens.size(), 2u);
    EXPECT_EQ(load.project->screens[0]->description, "main");
}

// The last extension is replaced even in upper case, a name without one gets .wsw appended, and
// dots in folder names are not taken for an extension.
TEST(OldImportFileTest, DefaultTargetKeepsTheFolder) {
    EXPECT_EQ(DefaultImportTarget("/data/old.dir/proj.olp"), "/data/old.dir/proj.wsw");
    EXPECT_EQ(DefaultImportTarget("/data/old.dir/proj"), "/data/old.dir/proj.wsw");
    EXPECT_EQ(DefaultImportTarget("proj.OLP"), "proj.wsw");
}

// A source that does not exist gives OpenFailed with one message and creates nothing in the
// folder.
TEST(OldImportFileTest, MissingFileIsAnOpenError) {
    TempDir dir;
    RecordingPrompter prompter;
    const auto outcome = ImportOldProject(dir / "none.olp", dir / "none.wsw", prompter);
    EXPECT_EQ(outcome.status, OldImportStatus::OpenFailed);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"文件打开错误!"});
    EXPECT_TRUE(dir.Names().empty());
}

// A refused file leaves no new file, and an existing project of that name stays as it was.
TEST(OldImportFileTest, DamagedFilesLeaveNothingBehind) {
    // Three refused inputs: the valid file less its last byte, the valid file with one leading
    // byte changed, and an empty file.
    Bytes truncated = OldProject();
    truncated.resize(truncated.size() - 1);
    Bytes notOld = OldProject();
    notOld[1] = 'X';
    for (const Bytes& bad : {truncated, notOld, Bytes{}}) {
        TempDir dir;
        WriteBytes(dir / "a.olp", bad);
        RecordingPrompter prompter;
        const auto outcome = ImportOldProject(dir / "a.olp", dir / "a.wsw", prompter);
        EXPECT_EQ(outcome.status, OldImportStatus::IllegalFormat);
        EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"文件格式非法!"});
        // Besides the fixed prompt, the outcome carries a non-empty reason.
        EXPECT_FALSE(outcome.detail.empty());
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.olp"});

        // Second round: a project of the target name already exists and must keep its three bytes
        // after the same refused import.
        WriteBytes(dir / "a.wsw", {1, 2, 3});
        ImportOldProject(dir / "a.olp", dir / "a.wsw", prompter);
        EXPECT_EQ(ReadFileBytes(dir / "a.wsw"), (Bytes{1, 2, 3}));
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.olp", "a.wsw"}));
    }
}

TEST(OldImportFileTest, ExistingProjectIsReplacedWhole) {
    TempDir dir;
    WriteBytes(dir / "a.olp", OldProject());
    // The existing file is larger than the conversion, so the exact comparison below shows that no
    // tail of 0xAB bytes survives.
    WriteBytes(dir / "a.wsw", Bytes(5000, 0xAB));
    RecordingPrompter prompter;
    ASSERT_TRUE(ImportOldProject(dir / "a.olp", dir / "a.wsw", prompter).ok());
    EXPECT_EQ(ReadFileBytes(dir / "a.wsw"), ConvertOldProject(OldProject()).project);
}

TEST(OldImportFileTest, DeclinedConversionWritesNothing) {
    TempDir dir;
    WriteBytes(dir / "a.olp", OldProject());
    RecordingPrompter prompter;
    bool asked = false;
    // The extra callback is asked whether to convert; returning false gives Cancelled with no
    // prompt and no new file.
    const auto outcome = ImportOldProject(dir / "a.olp", dir / "a.wsw", prompter, [&] {
        asked = true;
        return false;
    });
    EXPECT_TRUE(asked);
    EXPECT_EQ(outcome.status, OldImportStatus::Cancelled);
    EXPECT_TRUE(prompter.Texts().empty());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.olp"});
}

TEST(OldImportFileTest, NeverWritesOverTheOldFileItself) {
    TempDir dir;
    WriteBytes(dir / "a.wsw", OldProject());
    RecordingPrompter prompter;
    // Source and target are the same path, which gives WriteFailed and leaves the old bytes as
    // they were.
    const auto outcome = ImportOldProject(dir / "a.wsw", dir / "a.wsw", prompter);
    EXPECT_EQ(outcome.status, OldImportStatus::WriteFailed);
    EXPECT_EQ(ReadFileBytes(dir / "a.wsw"), OldProject());
}

TEST(OldImportFileTest, UnwritableTargetIsReported) {
    TempDir dir;
    WriteBytes(dir / "a.olp", OldProject());
    RecordingPrompter prompter;
    // The target lies in a subfolder that does not exist, which gives WriteFailed with exactly one
    // prompt, and that prompt is the outcome's detail text.
    const auto outcome = ImportOldProject(dir / "a.olp", dir / "missing/a.wsw", prompter);
    EXPECT_EQ(outcome.status, OldImportStatus::WriteFailed);
    ASSERT_EQ(prompter.Texts().size(), 1u);
    EXPECT_EQ(prompter.Texts()[0], outcome.detail);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.olp"});
}

}  // namespace
}  // namespace kelvo
