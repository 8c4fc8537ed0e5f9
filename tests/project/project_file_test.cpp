/*
 * Tests the binary project format in both directions, and the disk layer above it. The byte
 * helpers mirror what the writer produces for a fresh project: a 33-byte header, 98 zero bytes, a
 * two-byte screen count, a class tag, screen records and an alarm record. CheckProjectFile is
 * tested for the single prompt it raises per fault. SaveProjectFile and LoadProjectFile are tested
 * for their error strings and their effects on disk. TempDir gives each disk test its own folder,
 * which is deleted with its contents when the test ends.
 */
#include "project/project_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "fixtures/recording_prompter.h"
#include "support/file_io.h"
#include "support/format_error.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// Appends the parts in the order given.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Zeros(std::size_t n) { return Bytes(n, 0); }

// The tag written before the first screen record: two 0xFF bytes, the two-byte value 1, the
// two-byte length 9 and the nine characters of the class name, 15 bytes in all.
const Bytes kScreenClass = {0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C', 'M', 'a', 'i', 'n', 'V', 'i', 'e', 'w'};

// Screen record: number, empty description, targets, reserved, no elements.
Bytes ScreenRecord(std::uint8_t number) {
    // The number takes two little-endian bytes, the description length one byte, and the up and
    // down targets (number-1 and number+1) two bytes each. ScreenRecord(1) is therefore 01 00 00
    // 00 00 02 00, then 22 zero bytes, 29 bytes in all.
    return Concat(
        {{number, 0x00, 0x00, static_cast<std::uint8_t>(number - 1), 0x00, static_cast<std::uint8_t>(number + 1), 0x00},
         Zeros(20),
         {0x00, 0x00}});
}

// The station byte and five zeros, then 100 and 2 zero bytes: 108 bytes.
Bytes AlarmRecord(std::uint8_t station) { return Concat({{station, 0, 0, 0, 0, 0}, Zeros(100), {0x00, 0x00}}); }

class TempDir {
public:
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder; pattern must stay
    // writable, so it is a char array and not a literal.
    TempDir() {
        char pattern[] = "/tmp/kelvo-test-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~TempDir() { fs::remove_all(path_); }
    // dir / "" yields the folder itself, which the directory counts below rely on.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Replaces any existing file; empty data leaves an empty file, which the "empty" case needs.
void WriteBytes(const std::string& path, const Bytes& data) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

TEST(ProjectFileTest, OneScreenProjectBytes) {
    CProject p;
    p.ResetForNewProject(3);
    p.formatVersion = 5;  // writing forces 13
    // The version byte is 13 although formatVersion was set to 5.
    const Bytes header = {0x08, 'g', 'g',  'w',  'w', 'w', 13, 1, 0x00, 0x00, 3, 0x00, 0x00, 0x01, 0x00, 1,   0x00,
                          0x00, 0,   0x01, 0x00, 3,   0,   3,  1, 0,    0,    0, 1,    0,    0,    0x00, 0x00};
    ASSERT_EQ(header.size(), 33u);
    // The count 01 00 follows the 98 zero bytes, then the only screen with its full class tag.
    const Bytes expected = Concat({header, Zeros(98), {0x01, 0x00}, kScreenClass, ScreenRecord(1), AlarmRecord(1)});
    EXPECT_EQ(WriteProject(p), expected);
    EXPECT_EQ(p.formatVersion, 5);  // the writer changes nothing
}

TEST(ProjectFileTest, SecondScreenReusesTheClassTag) {
    CProject p;
    p.ResetForNewProject(3);
    p.AddScreen(2, std::string(300, 'd'));
    const Bytes out = WriteProject(p);
    // The screen count sits at offset 33 + 98 = 131.
    const std::size_t screens = 33 + 98;
    EXPECT_EQ(Bytes(out.begin() + screens, out.begin() + screens + 2), (Bytes{0x02, 0x00}));
    // The second record starts at 131 + 2 + 15 + 29 = 177.
    const std::size_t second = screens + 2 + kScreenClass.size() + ScreenRecord(1).size();
    // The full tag is replaced by 01 80. Then come number 2 and the 300-byte description: 300 =
    // 0x012C does not fit the one length byte, so 0xFF is followed by 2C 01.
    EXPECT_EQ(Bytes(out.begin() + second, out.begin() + second + 7), (Bytes{0x01, 0x80, 0x02, 0x00, 0xFF, 0x2C, 0x01}));
    auto back = ReadProject(out);
    ASSERT_EQ(back->screens.size(), 2u);
    EXPECT_EQ(back->screens[1]->description, std::string(300, 'd'));
    // Rereading and rewriting gives back the same bytes, long description included.
    EXPECT_EQ(WriteProject(*back), out);
}

TEST(ProjectFileTest, ReadsEveryHeaderLayout) {
    // Fields 5 to 16 as every layout with settings has them: screen 0, protocol 5, password 0x1234,
    // initial screen 2, PLC station 9, control register 0x0100 area 0, saver screen 3 delay 4,
    // flags 2, baud 5, data bits 0.
    const Bytes common = {0x00, 0x00, 5, 0x34, 0x12, 0x02, 0x00, 9, 0x00, 0x01, 0, 0x03, 0x00, 4, 2, 5, 0};
    struct Case {
        std::uint8_t version;
        Bytes fields;
        std::uint8_t stopBits, parity, commOption;
        std::uint16_t timeout;
        bool hasSettings;
    };
    // Versions 13 and 12 end with a two-byte reply timeout (0x012C = 300), version 11 has none,
    // and version 10 reads stop bits and option from zero bytes. For version 1, a leading 0x80
    // carries one more byte than a leading 0x01, and only that layout sets commOption. Version 5
    // has no settings at all.
    const Case cases[] = {
        {13, Concat({common, {1, 2, 7, 9, 1, 1, 0x2C, 0x01}}), 1, 2, 1, 300, true},
        {12, Concat({common, {1, 2, 7, 9, 1, 1, 0x2C, 0x01}}), 1, 2, 1, 300, true},
        {11, Concat({common, {1, 2, 7, 9, 1, 1}}), 1, 2, 1, 0, true},
        {10, Concat({common, {0, 2, 7, 9, 1, 0}}), 0, 2, 0, 0, true},
        {1, Concat({common, {0x80, 2, 7, 9, 1, 1}}), 1, 2, 1, 0, true},
        {1, Concat({common, {0x01, 2, 7, 9, 1}}), 1, 2, 0, 0, true},
        {5, {}, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        // The other accepted magic, so the reader is not tied to one lead string.
        const Bytes file = Concat({{0x08, 'P', 'e', 'l', 't', 'o', c.version, 1},
                                   c.fields,
                                   Zeros(98),
                                   {0x01, 0x00},
                                   kScreenClass,
                                   ScreenRecord(1),
                                   AlarmRecord(1)});
        auto p = ReadProject(file);
        SCOPED_TRACE(c.version);
        EXPECT_EQ(p->formatVersion, c.version);
        EXPECT_EQ(p->comm.stopBitsIndex, c.stopBits);
        EXPECT_EQ(p->comm.parityIndex, c.parity);
        EXPECT_EQ(p->comm.commOption, c.commOption);
        EXPECT_EQ(p->comm.replyTimeout, c.timeout);
        if (c.hasSettings) {
            EXPECT_EQ(p->protocol, 5);
            EXPECT_EQ(p->panel.password, 0x1234);
            EXPECT_EQ(p->panel.initialScreen, 2);
            EXPECT_EQ(p->panel.controlRegisterAddress, 0x0100);
            EXPECT_EQ(p->panel.screenSaverDelay, 4);
            EXPECT_EQ(p->comm.commStation, 7);
            EXPECT_EQ(p->panel.screenSaverAction, 1);
        }
        ASSERT_EQ(p->screens.size(), 1u);
        // The first screen's down target is read correctly in every layout, so each header length
        // puts the reader at the right offset.
        EXPECT_EQ(p->screens[0]->downTarget, 2);
    }
}

TEST(ProjectFileTest, ProfileIsAppliedAfterTheHeader) {
    CProject p;
    p.ResetForNewProject(2);
    p.panel.controlRegisterArea = 1;
    p.comm.protocolSubCode = 9;
    Bytes file = WriteProject(p);
    // 8 bytes of magic, version and marker, then the fields before the area: offset 18.
    file[8 + 2 + 1 + 2 + 2 + 1 + 2] = 1;  // control register area in the file
    auto back = ReadProject(file);
    // The area patched into the file and the written sub-code 9 are both replaced by protocol 2's
    // profile on reading.
    EXPECT_EQ(back->panel.controlRegisterArea, 0);
    EXPECT_EQ(back->comm.protocolSubCode, 2);
}

TEST(ProjectFileTest, PreCheckGivesEachFaultItsOwnReason) {
    TempDir dir;
    const std::string path = dir / "p.wsw";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::optional<Failure> failure;  // none: the file passes
    };
    // Each maker writes the given bytes to the shared path, which the lambda captures by
    // reference; the path outlives every case.
    const auto head = [&](Bytes bytes) { return [&path, bytes] { WriteBytes(path, bytes); }; };
    // The three accepted magics include one with version byte 99, so the check rejects a marker
    // byte of 2 but not an unknown version.
    const Case cases[] = {
        {"magic", head({0x08, 'g', 'g', 'w', 'w', 'w', 13, 1}), std::nullopt},
        {"other magic", head({0x08, 'P', 'e', 'l', 't', 'o', 13, 1}), std::nullopt},
        {"mixed magic", head({0x08, 'g', 'e', 'l', 't', 'w', 99, 1}), std::nullopt},
        {"format marker", head({0x08, 'g', 'g', 'w', 'w', 'w', 13, 2}),
         Failure{MessageId::ProjectVersionMismatch, {path}}},
        {"lead byte", head({0x05, 'g', 'g', 'w', 'w', 'w', 13, 1}), Failure{MessageId::ProjectNotKelvo, {path}}},
        {"random bytes", head({0x08, 'g', 'g', 'x', 'w', 'w', 13, 1}), Failure{MessageId::ProjectNotKelvo, {path}}},
        {"empty", head({}), Failure{MessageId::FileEmpty, {path}}},
        {"100 MB",
         [&] {
             WriteBytes(path, {0x08, 'g', 'g', 'w', 'w', 'w', 13, 1});
             // 100 << 20 is 104857600 bytes; the failure carries the limit as text.
             std::filesystem::resize_file(path, 100u << 20);
         },
         Failure{MessageId::FileTooLarge, {path, std::to_string(kProjectFileLimit.maxBytes)}}},
        {"folder", [&] { std::filesystem::create_directory(path); }, Failure{MessageId::FileIsFolder, {path}}},
        {"missing", [] {}, Failure{MessageId::FileOpenFailed, {path, std::to_string(ENOENT)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left, such as the folder, so each case starts from nothing.
        std::filesystem::remove_all(path);
        c.make();
        RecordingPrompter prompter;
        // The check succeeds exactly when no failure is expected, and then raises no prompt.
        EXPECT_EQ(CheckProjectFile(path, prompter), !c.failure);
        ASSERT_EQ(prompter.prompts().size(), c.failure ? 1u : 0u);
        if (c.failure) {
            EXPECT_EQ(prompter.prompts()[0].failure, c.failure);
            // The prompt text names the file.
            EXPECT_NE(prompter.prompts()[0].text.find("p.wsw"), std::string::npos) << prompter.prompts()[0].text;
        }
    }
}

TEST(ProjectFileTest, SaveAndLoadRoundTripThroughTheDisk) {
    TempDir dir;
    CProject p;
    p.ResetForNewProject(4);
    p.AddScreen(5, "报警");
    // The empty middle text checks that blank alarm texts keep their place.
    p.alarmList.texts = {"高温", "", "低压"};
    const std::string path = dir / "a.wsw";
    // An empty string means the save succeeded.
    ASSERT_EQ(SaveProjectFile(path, p), "");
    auto load = LoadProjectFile(path);
    ASSERT_TRUE(load.project) << load.error;
    EXPECT_EQ(load.project->alarmList.texts, p.alarmList.texts);
    // The bytes on disk are what WriteProject gives for the loaded project.
    EXPECT_EQ(WriteProject(*load.project), ReadFileBytes(path));
}

TEST(ProjectFileTest, SaveKeepsPermissionsFollowsLinksAndLeavesNoTemporaryFile) {
    TempDir dir;
    CProject p;
    p.ResetForNewProject(3);
    const std::string real = dir / "real.wsw";
    const std::string link = dir / "link.wsw";
    WriteBytes(real, {1, 2, 3});
    ::chmod(real.c_str(), 0640);
    // The link's target is relative, so it resolves inside the temporary folder.
    fs::create_symlink("real.wsw", link);
    ASSERT_EQ(SaveProjectFile(link, p), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), WriteProject(p));
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms(0640));
    int entries = 0;
    // Only the real file and the link remain, so the save leaves no extra entry behind.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "")) ++entries;
    EXPECT_EQ(entries, 2);  // the file and the link, no temporary file
}

TEST(ProjectFileTest, FailedSaveReportsAndLeavesTheOldFile) {
    TempDir dir;
    CProject p;
    p.ResetForNewProject(3);
    // The error names the missing folder.
    const std::string error = SaveProjectFile(dir / "no-such-folder/x.wsw", p);
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;

    // A folder where the file should be: the rename fails and the folder stays as it was.
    fs::create_directory(dir / "taken.wsw");
    EXPECT_NE(SaveProjectFile(dir / "taken.wsw", p), "");
    EXPECT_TRUE(fs::is_directory(dir / "taken.wsw"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "")) ++entries;
    // Only the folder is left, so the failed save left no file of its own.
    EXPECT_EQ(entries, 1);
}

// A project read from an older layout is written in the newest one: after a save it has its
// file's version, after a failed save the one it was read with.
TEST(ProjectFileTest, SaveGivesTheProjectItsFilesVersionOnlyOnSuccess) {
    TempDir dir;
    CProject p;
    p.ResetForNewProject(3);
    p.formatVersion = 10;
    // A failed save leaves the version as read.
    EXPECT_NE(SaveProjectFile(dir / "no-such-folder/x.wsw", p), "");
    EXPECT_EQ(p.formatVersion, 10);
    ASSERT_EQ(SaveProjectFile(dir / "x.wsw", p), "");
    // After a successful save the project carries the version of the file it was written as;
    // WriteProject alone leaves it as it was.
    EXPECT_EQ(p.formatVersion, CProject::kFormatVersion);
}

TEST(ProjectFileTest, FailedLoadNamesTheFileAndWhatIsWrong) {
    TempDir dir;
    CProject p;
    p.ResetForNewProject(3);
    Bytes file = WriteProject(p);
    // Dropping the last 3 bytes cuts into the alarm record.
    file.resize(file.size() - 3);
    const std::string path = dir / "cut.wsw";
    WriteBytes(path, file);
    auto load = LoadProjectFile(path);
    EXPECT_FALSE(load.project);
    EXPECT_NE(load.error.find(path), std::string::npos);
    EXPECT_NE(load.error.find("end of data"), std::string::npos);
    // A missing file's error also names the file.
    EXPECT_NE(LoadProjectFile(dir / "none.wsw").error.find("none.wsw"), std::string::npos);
}

}  // namespace
}  // namespace kelvo
