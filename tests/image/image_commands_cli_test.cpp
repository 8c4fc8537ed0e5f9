// kelvo-cli compile and inspect, run as the program itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "fixtures/temp_dir.h"
#include "fixtures/test_paths.h"
#include "image/image_format.h"
#include "image/image_header.h"
#include "image_test_support.h"
#include "project/project_file.h"

namespace kelvo {
namespace {

using namespace image_test;

// Resolved once at static initialization; every test runs the built kelvo-cli and looks for its
// data files in this same directory.
const std::filesystem::path kProgramDir = test_paths::ProgramDir();

// Outcome of one CLI run: the exit code and the full stdout and stderr, read back from the files
// the shell redirected them to.
struct CliRun {
    // Stays -1 when the process did not exit normally, for instance when killed by a signal, so an
    // ASSERT_EQ against 0 fails instead of reading a meaningless code.
    int status = -1;
    std::string out;
    std::string err;
};

// Fixture giving each test a fresh temporary directory, which is the working directory of every
// CLI run, so relative paths in arguments and outputs land there.
class ImageCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips rather than fails when the program or QeVersion.dll is missing; the skip message
        // names the build targets that produce them.
        if (!std::filesystem::exists(kProgramDir / "kelvo-cli") ||
            !std::filesystem::exists(kProgramDir / "QeVersion.dll")) {
            GTEST_SKIP() << "needs kelvo-cli and the data files (targets kelvo-cli, kelvo_data)";
        }
    }

    // Runs the program through the shell; the arguments are appended unquoted, so the shell splits
    // them on spaces into separate words.
    CliRun Cli(const std::string& arguments) {
        // Output goes to out.txt and err.txt in the temp directory; each run overwrites them, so a
        // result must be read back before the next call.
        const std::string command = "cd '" + dir.path().string() + "' && '" + (kProgramDir / "kelvo-cli").string() +
                                    "' " + arguments + " > out.txt 2> err.txt";
        const int raw = std::system(command.c_str());
        CliRun r;
        // std::system returns a wait status, not the exit code; WIFEXITED and WEXITSTATUS unpack
        // it.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // Read immediately after the run, since the next Cli call truncates these same files.
        const Bytes out = dir.Read("out.txt");
        const Bytes err = dir.Read("err.txt");
        r.out.assign(out.begin(), out.end());
        r.err.assign(err.begin(), err.end());
        return r;
    }

    // Writes into the temp directory so the CLI can open the project by its bare name.
    void SaveProject(CProject& project, const std::string& name) {
        // SaveProjectFile returns an empty string on success and an error message otherwise; a
        // failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_EQ(SaveProjectFile((dir / name).string(), project), "");
    }

    // Every relative path the tests give the CLI resolves inside this directory.
    TempDir dir;
};

// Round trip: compile a small project with a text, a register, a lamp and one alarm text, inspect
// the result, then damage one byte and expect inspect to reject the copy.
TEST_F(ImageCommands, CompileWritesTheImageAndInspectReadsItBack) {
    auto p = NewProject();
    AddText(*p->screens[0],
            "\xB0\xA1"
            "AB");
    AddRegister(*p->screens[0], 0, 0);
    AddLight(*p->screens[0]);
    p->alarmList.texts = {"X"};
    SaveProject(*p, "p.wsw");

    const CliRun compile = Cli("compile p.wsw -o p.bin");
    ASSERT_EQ(compile.status, 0) << compile.err;
    // The compile summary on stdout must mention the byte count and the element directory.
    EXPECT_NE(compile.out.find("bytes"), std::string::npos);
    EXPECT_NE(compile.out.find("element directory"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "p.bin"));

    const CliRun inspect = Cli("inspect p.bin");
    ASSERT_EQ(inspect.status, 0) << inspect.err;
    EXPECT_NE(inspect.out.find("consistent"), std::string::npos);
    EXPECT_NE(inspect.out.find("register"), std::string::npos);
    // Exactly one alarm text was set above, so inspect must report a count of 1.
    EXPECT_NE(inspect.out.find("alarm list: 1 texts"), std::string::npos);

    Bytes broken = dir.Read("p.bin");
    // A one-step change to this header byte makes the image disagree with its own layout, so
    // inspect must exit non-zero and say why on stderr.
    broken[3] += 1;  // the screen table offset
    dir.Write("broken.bin", broken);
    const CliRun bad = Cli("inspect broken.bin");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.err.find("inconsistent image"), std::string::npos) << bad.err;
}

// What `new` stores and what the image then tells the panel's PLC port.
TEST_F(ImageCommands, NewTakesTheProtocolsLineSettingsIntoProjectAndImage) {
    // Expected values per protocol: baudIndex is what `new` stores in the project, and the other
    // fields are what compile then writes into the image header.
    struct Case {
        int protocol;
        std::uint8_t baudIndex;
        std::uint8_t baudCode;  // 3 = 9600, 4 = 19200
        std::uint8_t dataBits, stopBits, parity, option, station;
        std::uint16_t timeout;
    };
    // Each row gives protocol, stored baud index, header baud code, data bits, stop bits, parity,
    // option, station and reply timeout; for example, protocol 3 stores index 4 and its header
    // carries code 4 (19200) with a 500 timeout.
    const Case cases[] = {
        {2, 0, 3, 8, 1, 2, 1, 0, 10000}, {3, 4, 4, 8, 1, 2, 0, 0, 500}, {5, 3, 3, 7, 2, 2, 0, 0, 0},
        {14, 4, 4, 8, 1, 0, 0, 1, 0},    {21, 4, 4, 8, 1, 2, 0, 1, 0},  {34, 4, 4, 8, 1, 2, 0, 0, 500},
        {45, 3, 3, 7, 1, 2, 0, 0, 0},    {46, 3, 3, 7, 1, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // All cases share one test, so this names the protocol in any failure from the current
        // iteration.
        SCOPED_TRACE("protocol " + std::to_string(c.protocol));
        // Each protocol gets its own project and image file, so rows never read another row's
        // output.
        const std::string name = "p" + std::to_string(c.protocol);
        const CliRun created = Cli("new --protocol " + std::to_string(c.protocol) + " -o " + name + ".wsw");
        ASSERT_EQ(created.status, 0) << created.err;
        const ProjectLoad stored = LoadProjectFile((dir / (name + ".wsw")).string());
        ASSERT_TRUE(stored.project) << stored.error;
        EXPECT_EQ(stored.project->comm.baudIndex, c.baudIndex);

        const CliRun compiled = Cli("compile " + name + ".wsw -o " + name + ".bin");
        ASSERT_EQ(compiled.status, 0) << compiled.err;
        const Bytes image = dir.Read(name + ".bin");
        // Guards the fixed-size span below, which would otherwise read past the end of a short
        // file.
        ASSERT_GE(image.size(), image_format::kHeaderSize);
        // Only the fixed-size header is decoded; the rest of the image is not checked here.
        const ImageHeader h = DecodeImageHeader(
            std::span<const std::uint8_t, image_format::kHeaderSize>(image.data(), image_format::kHeaderSize));
        EXPECT_EQ(h.baudCode, c.baudCode);
        EXPECT_EQ(h.dataBits, c.dataBits);
        EXPECT_EQ(h.stopBits, c.stopBits);
        EXPECT_EQ(h.parity, c.parity);
        EXPECT_EQ(h.commOption, c.option);
        EXPECT_EQ(h.commStation, c.station);
        EXPECT_EQ(h.replyTimeout, c.timeout);
    }
}

// A header whose serial settings the protocol does not use decodes, but inspect fails on it.
TEST_F(ImageCommands, InspectNamesABaudCodeOutsideTheProtocolsList) {
    // Protocol 2 with baud index 1 compiles to baud code 4 (19200), as the inspect output checked
    // below confirms.
    auto p = NewProject(2);
    p->comm.baudIndex = 1;
    SaveProject(*p, "s7.wsw");
    ASSERT_EQ(Cli("compile s7.wsw -o s7.bin").status, 0);
    const CliRun good = Cli("inspect s7.bin");
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_NE(good.out.find("baud code 4 (19200)"), std::string::npos) << good.out;

    Bytes image = dir.Read("s7.bin");
    // The header byte is patched after compiling, so the image still decodes and the protocol
    // check in inspect is what fails.
    image[image_format::header::kBaudCode] = 6;  // 115200: not among protocol 2's rates
    dir.Write("bad.bin", image);
    const CliRun bad = Cli("inspect bad.bin");
    EXPECT_NE(bad.status, 0);
    // inspect still prints the decoded header on stdout before it reports the mismatch on stderr.
    EXPECT_NE(bad.out.find("baud code 6 (115200)"), std::string::npos) << bad.out;
    EXPECT_NE(bad.err.find("baud code 6 is not in protocol 2's list (3 to 4: 9600, 19200)"), std::string::npos)
        << bad.err;
}

// info warns of stored values outside the pages' choices; compile refuses those it cannot carry.
TEST_F(ImageCommands, InfoWarnsOfValuesThatCompileRefusesOrAlters) {
    // Two stored values lie outside the choices: baud index 3, where protocol 2's list has two
    // rates, and lamp symbol 2, where only 0 and 1 exist.
    auto p = NewProject(2);
    p->comm.baudIndex = 3;
    // AddLight returns a reference to the new element, so it can be changed in place.
    AddLight(*p->screens[0]).symbol = 2;
    SaveProject(*p, "odd.wsw");
    // info only reports problems, so it exits 0 despite both warnings.
    const CliRun info = Cli("info odd.wsw");
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("warning: communication: baudIndex 3 is past protocol 2's list (9600, 19200); "
                            "compile refuses it"),
              std::string::npos)
        << info.out;
    // The element is named by its screen number and element number, both counted from 1, together
    // with its kind and position.
    EXPECT_NE(info.out.find("warning: screen 1, element 1 (CLight at 0, 0): symbol 2 is not one of 0 to 1; "
                            "drawn and compiled as 1"),
              std::string::npos)
        << info.out;

    // The symbol would only be altered, but the baud index is refused, so compile must fail and
    // leave no output file.
    const CliRun compile = Cli("compile odd.wsw -o odd.bin");
    EXPECT_NE(compile.status, 0);
    // The message is the program's own Chinese text and lists the protocol's rates.
    EXPECT_NE(compile.err.find("波特率的设置不在本协议的可选范围内(9600、19200)"), std::string::npos) << compile.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "odd.bin"));
}

// A stored picture larger than the panel (an old project may hold one) is named by info and
// inspect; only the part on the panel is ever seen.
TEST_F(ImageCommands, InfoAndInspectWarnOfPicturesLargerThanThePanel) {
    // Protocol 3's panel is 192 x 64 dots, as the expected messages show.
    auto p = NewProject(3);
    AddPicture(*p->screens[0], 250, 120);
    // This picture fits the panel exactly and must draw no warning, as checked below.
    AddPicture(*p->screens[0], 192, 64);
    SaveProject(*p, "big.wsw");
    const CliRun info = Cli("info big.wsw");
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("a picture of 250 x 120 dots does not fit the panel's 192 x 64"), std::string::npos)
        << info.out;
    // Only the oversized picture is reported; the picture that fits exactly produces no message.
    EXPECT_EQ(info.out.find("192 x 64 dots does not fit"), std::string::npos) << info.out;

    // Compile accepts the oversized picture, so only the warnings are under test.
    ASSERT_EQ(Cli("compile big.wsw -o big.bin").status, 0);
    const CliRun inspect = Cli("inspect big.bin");
    ASSERT_EQ(inspect.status, 0) << inspect.err;
    // inspect writes this warning to stderr but still exits 0.
    EXPECT_NE(inspect.err.find("a picture of 250 x 120 dots does not fit the panel's 192 x 64"), std::string::npos)
        << inspect.err;
}

// An inverted raw-data limit pair, with upper 0 below lower 5, is a warning by default and an
// error under --strict.
TEST_F(ImageCommands, RawDataQuestionContinuesWithAWarningOrFailsWhenStrict) {
    auto p = NewProject();
    CRegister& r = AddRegister(*p->screens[0], 0, 0);
    r.limitsOn = 1;
    r.inputUpper = 0;
    r.inputLower = 5;
    SaveProject(*p, "limits.wsw");

    // Without --strict, the warning goes to stderr and the image is still written.
    const CliRun lenient = Cli("compile limits.wsw -o a.bin");
    EXPECT_EQ(lenient.status, 0);
    EXPECT_NE(lenient.err.find("寄存器原始数据上下限输入有误"), std::string::npos) << lenient.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "a.bin"));

    // Same project: with --strict the same message becomes a failure, and b.bin must not exist.
    const CliRun strict = Cli("compile limits.wsw -o b.bin --strict");
    EXPECT_NE(strict.status, 0);
    EXPECT_NE(strict.err.find("寄存器原始数据上下限输入有误"), std::string::npos) << strict.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "b.bin"));
}

// Three failure causes are tried: missing font data, a protocol the driver file does not offer,
// and a file that is not a project. Each must exit non-zero and none may write x.bin.
TEST_F(ImageCommands, FailuresNameTheCauseAndWriteNothing) {
    auto p = NewProject();
    SaveProject(*p, "p.wsw");
    std::filesystem::create_directories(dir / "empty");
    // --data-dir points at an empty directory, so the font file is missing, and the message names
    // its full path under the temp directory.
    const CliRun noFonts = Cli("compile p.wsw -o x.bin --data-dir empty");
    EXPECT_NE(noFonts.status, 0);
    EXPECT_NE(noFonts.err.find("请确认文件" + (dir / "empty" / "QeRovakCh.dll").string() + "是否存在!"),
              std::string::npos)
        << noFonts.err;

    auto other = NewProject(47);  // a protocol the driver file does not offer
    SaveProject(*other, "other.wsw");
    const CliRun noDriver = Cli("compile other.wsw -o x.bin");
    EXPECT_NE(noDriver.status, 0);
    EXPECT_NE(noDriver.err.find("此协议不存在!"), std::string::npos) << noDriver.err;

    // Plain text that is not a project file; only a non-zero status is required.
    dir.Write("junk.wsw", "not a project");
    EXPECT_NE(Cli("compile junk.wsw -o x.bin").status, 0);
    // Checked once after all three attempts, since all of them target x.bin.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.bin"));
}

}  // namespace
}  // namespace kelvo
