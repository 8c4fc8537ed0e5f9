// kelvo-cli compile and inspect, run as the program itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "fixtures/temp_dir.h"
#include "image_test_support.h"
#include "project/project_file.h"

namespace kelvo {
namespace {

using namespace image_test;

const std::filesystem::path kProgramDir = std::filesystem::path(KELVO_BINARY_DIR) / "bin";

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ImageCommands : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kProgramDir / "kelvo-cli") ||
            !std::filesystem::exists(kProgramDir / "QeVersion.dll")) {
            GTEST_SKIP() << "needs kelvo-cli and the data files (targets kelvo-cli, kelvo_data)";
        }
    }

    CliRun Cli(const std::string& arguments) {
        const std::string command = "cd '" + dir.path().string() + "' && '" + (kProgramDir / "kelvo-cli").string() +
                                    "' " + arguments + " > out.txt 2> err.txt";
        const int raw = std::system(command.c_str());
        CliRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        const Bytes out = dir.Read("out.txt");
        const Bytes err = dir.Read("err.txt");
        r.out.assign(out.begin(), out.end());
        r.err.assign(err.begin(), err.end());
        return r;
    }

    void SaveProject(CProject& project, const std::string& name) {
        ASSERT_EQ(SaveProjectFile((dir / name).string(), project), "");
    }

    TempDir dir;
};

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
    EXPECT_NE(compile.out.find("bytes"), std::string::npos);
    EXPECT_NE(compile.out.find("element directory"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "p.bin"));

    const CliRun inspect = Cli("inspect p.bin");
    ASSERT_EQ(inspect.status, 0) << inspect.err;
    EXPECT_NE(inspect.out.find("consistent"), std::string::npos);
    EXPECT_NE(inspect.out.find("register"), std::string::npos);
    EXPECT_NE(inspect.out.find("alarm list: 1 texts"), std::string::npos);

    Bytes broken = dir.Read("p.bin");
    broken[3] += 1;  // the screen table offset
    dir.Write("broken.bin", broken);
    const CliRun bad = Cli("inspect broken.bin");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.err.find("inconsistent image"), std::string::npos) << bad.err;
}

TEST_F(ImageCommands, RawDataQuestionContinuesWithAWarningOrFailsWhenStrict) {
    auto p = NewProject();
    CRegister& r = AddRegister(*p->screens[0], 0, 0);
    r.limitsOn = 1;
    r.inputUpper = 0;
    r.inputLower = 5;
    SaveProject(*p, "limits.wsw");

    const CliRun lenient = Cli("compile limits.wsw -o a.bin");
    EXPECT_EQ(lenient.status, 0);
    EXPECT_NE(lenient.err.find("寄存器原始数据上下限输入有误"), std::string::npos) << lenient.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "a.bin"));

    const CliRun strict = Cli("compile limits.wsw -o b.bin --strict");
    EXPECT_NE(strict.status, 0);
    EXPECT_NE(strict.err.find("寄存器原始数据上下限输入有误"), std::string::npos) << strict.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "b.bin"));
}

TEST_F(ImageCommands, FailuresNameTheCauseAndWriteNothing) {
    auto p = NewProject();
    SaveProject(*p, "p.wsw");
    std::filesystem::create_directories(dir / "empty");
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

    dir.Write("junk.wsw", "not a project");
    EXPECT_NE(Cli("compile junk.wsw -o x.bin").status, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.bin"));
}

}  // namespace
}  // namespace kelvo
