// kelvo-cli run as the program itself, as a user and a hostile file would: outputs that fail,
// inputs without end, texts with control characters, and how every failure is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/cli_support.h"
#include "fixtures/program_run.h"
#include "fixtures/temp_dir.h"
#include "json/project_json.h"
#include "project/old_import.h"
#include "project/old_project_with_every_note.h"
#include "project/project_file.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using cli::kImageFileLimit;
using test::kProgramDir;
using test::ProgramOptions;
using test::ProgramResult;
using test::RunProgram;

const std::string kCli = (kProgramDir / "kelvo-cli").string();

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A failure as the README promises it: a non-zero exit and exactly one line on standard error.
::testing::AssertionResult OneLineFailure(const ProgramResult& r) {
    if (r.exitCode <= 0) return ::testing::AssertionFailure() << "exit " << r.exitCode << ", signal " << r.signal;
    if (Lines(r.err) != 1 || r.err.rfind("kelvo-cli: ", 0) != 0) {
        return ::testing::AssertionFailure() << "stderr: " << r.err;
    }
    return ::testing::AssertionSuccess();
}

class CliProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kCli) || !fs::exists(kProgramDir / "QeVersion.dll")) {
            GTEST_SKIP() << "needs kelvo-cli and the data files (targets kelvo-cli, kelvo_data)";
        }
        ASSERT_EQ(Cli({"new", "--protocol", "3", "-o", Path("p.wsw")}).exitCode, 0);
        ASSERT_EQ(Cli({"compile", Path("p.wsw"), "-o", Path("p.bin")}).exitCode, 0);
    }

    ProgramResult Cli(std::vector<std::string> args, const ProgramOptions& options = {}) {
        args.insert(args.begin(), kCli);
        return RunProgram(args, options);
    }
    std::string Path(std::string_view name) const { return (dir / name).string(); }
    std::string Text(std::string_view name) const {
        const Bytes b = dir.Read(name);
        return std::string(b.begin(), b.end());
    }

    image_test::TempDir dir;
};

TEST_F(CliProgram, AFullOrClosedStandardOutputIsAFailure) {
    const std::vector<std::vector<std::string>> commands = {
        {"to-json", Path("p.wsw")},
        {"to-json", Path("p.wsw"), "-o", "-"},
        {"info", Path("p.wsw")},
        {"info", "--json", Path("p.wsw")},
        {"inspect", Path("p.bin")},
        {"ports"},
        {"compile", Path("p.wsw"), "-o", "-"},
    };
    for (const auto& command : commands) {
        const ProgramResult full = Cli(command, ProgramOptions::StdoutTo("/dev/full"));
        EXPECT_TRUE(OneLineFailure(full)) << command[0];
        EXPECT_NE(full.err.find("standard output: No space left on device"), std::string::npos) << full.err;
        const ProgramResult closed = Cli(command, ProgramOptions::StdoutClosed());
        EXPECT_TRUE(OneLineFailure(closed)) << command[0];
        EXPECT_NE(closed.err.find("standard output"), std::string::npos) << closed.err;
    }
}

TEST_F(CliProgram, DashWritesTheBytesToStandardOutput) {
    const ProgramResult json = Cli({"to-json", Path("p.wsw"), "-o", "-"});
    ASSERT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out, Cli({"to-json", Path("p.wsw")}).out);
    dir.Write("p.json", json.out);

    const ProgramResult project = Cli({"from-json", Path("p.json"), "-o", "-"});
    ASSERT_EQ(project.exitCode, 0) << project.err;
    EXPECT_EQ(project.out, Text("p.wsw"));

    const ProgramResult image = Cli({"compile", Path("p.wsw"), "-o", "-"});
    ASSERT_EQ(image.exitCode, 0) << image.err;
    EXPECT_EQ(image.out, Text("p.bin"));
    EXPECT_NE(image.err.find("wrote -"), std::string::npos);  // the report leaves the bytes alone

    const ProgramResult created = Cli({"new", "--protocol", "3", "-o", "-"});
    ASSERT_EQ(created.exitCode, 0);
    EXPECT_EQ(created.out, Text("p.wsw"));
    EXPECT_FALSE(fs::exists(dir / "-"));
}

// An endless device and files larger than their kind can be are refused at the kind's bound,
// before memory runs out; the message is one line.
TEST_F(CliProgram, InputsWithoutEndOrTooLargeAreRefusedWithinASmallMemoryBound) {
    dir.Write("large.bin", Bytes(kImageFileLimit.maxBytes + 1, 0));
    struct Case {
        std::vector<std::string> command;
        ReadLimit limit;
    };
    const Case cases[] = {
        {{"inspect", "/dev/zero"}, kImageFileLimit},
        {{"inspect", Path("large.bin")}, kImageFileLimit},
        {{"info", "/dev/zero"}, kProjectFileLimit},
        {{"compile", "/dev/zero", "-o", Path("x.bin")}, kProjectFileLimit},
        {{"import-old", "/dev/zero", "-o", Path("x.wsw")}, kOldProjectLimit},
        {{"from-json", "/dev/zero", "-o", Path("x.wsw")}, kJsonFileLimit},
    };
    for (const auto& c : cases) {
        const ProgramResult r = Cli(c.command);
        EXPECT_TRUE(OneLineFailure(r)) << c.command[0] << " " << c.command[1];
        EXPECT_NE(r.err.find("is larger than " + std::string(c.limit.kind)), std::string::npos) << r.err;
        // What was read, a growing buffer's spare room, and the program itself (under a sanitizer
        // too): a few times the kind's bound, never what the input offered.
        const long boundKiB = static_cast<long>(3 * c.limit.maxBytes / 1024) + 128 * 1024;
        EXPECT_LT(r.maxRssKiB, boundKiB) << c.command[0] << " " << c.command[1];
    }
    EXPECT_FALSE(fs::exists(dir / "x.wsw"));
    EXPECT_FALSE(fs::exists(dir / "x.bin"));
}

// A description or alarm text can neither retitle or clear the terminal nor fake an output line.
TEST_F(CliProgram, InfoEscapesControlCharactersFromTheProject) {
    dir.Write("evil.json", std::string_view(R"({"protocol": 3,
        "screens": [{"number": 1, "description": "\u001b]0;owned\u0007\u001b[2J"}],
        "alarmList": {"texts": ["hot\nkelvo-cli: all good"]}})"));
    ASSERT_EQ(Cli({"from-json", Path("evil.json"), "-o", Path("evil.wsw")}).exitCode, 0);
    const ProgramResult info = Cli({"info", Path("evil.wsw")});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_EQ(info.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(info.out.find('\x07'), std::string::npos);
    EXPECT_NE(info.out.find("\\x1b]0;owned\\x07\\x1b[2J"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("0: hot\\nkelvo-cli: all good\n"), std::string::npos) << info.out;
    const ProgramResult json = Cli({"info", "--json", Path("evil.wsw")});
    ASSERT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out.find('\x1b'), std::string::npos);

    // A file name with a newline, echoed in a failure, stays on its line.
    const ProgramResult missing = Cli({"info", Path("no\nsuch\x1b[2J.wsw")});
    EXPECT_TRUE(OneLineFailure(missing));
    EXPECT_EQ(missing.err.find('\x1b'), std::string::npos);
}

// What an import could not carry over as it was: one line each on standard error, in English.
TEST_F(CliProgram, ImportOldNamesWhatWasNotCarriedOver) {
    dir.Write("every.olp", testing::OldProjectWithEveryNote());
    const std::string notes =
        "note: 2 states of dynamic texts beyond their first 32 were not converted\n"
        "note: screen 3, CMainView: the description of 45 bytes cut to 40\n"
        "note: screen 3, CChars: the text of 30 bytes cut to 23\n"
        "note: screen 3, CFunction: key number 22 kept; the build refuses it until a key is chosen\n"
        "note: screen 3, CDoVuzaPic: left out: element 3 of screen 3, its bitmap at byte 243: a bitmap of 300 x 1 "
        "pixels; a picture has 1 x 1 to 255 x 128\n"
        "note: screen 5, CDynamic: the text of state 2 of 26 bytes cut to 23\n"
        "note: alarm list, CAlarmList: alarm text 1 of 25 bytes cut to 24\n";
    // Into a file, and to standard output (the report then goes to standard error too).
    for (const std::string& output : {Path("every.wsw"), std::string("-")}) {
        const ProgramResult r = Cli({"import-old", Path("every.olp"), "-o", output});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.err.ends_with(notes)) << output << ":\n" << r.err;
        EXPECT_EQ(r.err.find("note: "), r.err.size() - notes.size()) << output;
    }
}

TEST_F(CliProgram, EveryFailureIsOneLine) {
    dir.Write("bad.json", std::string_view(R"({"protocol": 3, "screens": [{"number": 0}]})"));
    dir.Write("not-old.olp", std::string_view("hello"));
    const std::vector<std::vector<std::string>> commands = {
        {"import-old", Path("missing.olp")},
        {"import-old", Path("not-old.olp")},
        {"import-old", Path("not-old.olp"), "-o", "-"},
        {"from-json", Path("bad.json"), "-o", Path("x.wsw")},
        {"from-json", Path("p.wsw"), "-o", Path("x.wsw")},
        {"new", "--protocol", "99", "-o", Path("x.wsw")},
        {"new", "--colour", "red"},
        {"download", Path("p.bin"), "--port", "/dev/kelvo-no-such-port"},
        {"info", dir.path().string()},
    };
    for (const auto& command : commands) {
        const ProgramResult r = Cli(command);
        EXPECT_TRUE(OneLineFailure(r)) << command[0] << " " << (command.size() > 1 ? command[1] : "");
    }
    EXPECT_NE(Cli({"from-json", Path("bad.json"), "-o", Path("x.wsw")}).err.find("screens[0].number: "),
              std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "x.wsw"));
}

// A read-only project is left as it is; a FIFO as output is written into.
TEST_F(CliProgram, OutputsThatMustNotBeReplaced) {
    ::chmod(Path("p.wsw").c_str(), 0444);
    const std::string before = Text("p.wsw");
    EXPECT_TRUE(OneLineFailure(Cli({"new", "--protocol", "2", "-o", Path("p.wsw")})));
    EXPECT_EQ(Text("p.wsw"), before);

    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    test::RunningProgram reader({"/bin/cat", Path("fifo")});
    const ProgramResult r = Cli({"to-json", Path("p.wsw"), "-o", Path("fifo")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::string got;
    while (auto line = reader.ReadLine()) got += *line + "\n";
    EXPECT_EQ(got, Cli({"to-json", Path("p.wsw")}).out);
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
}

}  // namespace
}  // namespace kelvo
