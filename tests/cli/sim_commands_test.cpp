// kelvo-cli simulate and render on the example project, run as the program itself.
#include <gtest/gtest.h>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "fixtures/program_run.h"
#include "fixtures/temp_dir.h"
#include "fixtures/test_paths.h"
#include "image/font_files.h"
#include "sim/panel_simulation.h"
#include "support/file_io.h"

namespace kelvo {
namespace {

// The folder that holds kelvo-cli and its data files, worked out once; SetUp skips every test when
// either file is missing there.
const std::filesystem::path kProgramDir = test_paths::ProgramDir();

// The demo screen 1: title "泵站监控" inverted at x 48 in the first row; the lamp of "0x 1" at
// (40, 32); the ESC key jumps to screen 2.
class SimCommands : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kProgramDir / "kelvo-cli") ||
            !std::filesystem::exists(kProgramDir / "QeVersion.dll")) {
            GTEST_SKIP() << "needs kelvo-cli and the data files (targets kelvo-cli, kelvo_data)";
        }
        // Each test gets a fresh folder, so the example project is converted into demo.wsw again
        // before every test; a failed conversion stops the test.
        ASSERT_EQ(Cli({"from-json", test_paths::Source("examples/demo.json"), "-o", "demo.wsw"}).exitCode, 0);
    }

    // kelvo-cli with the arguments; a name ending in .wsw, .bin or .png, or "shots", is a file of
    // the test's folder.
    test::ProgramResult Cli(std::vector<std::string> arguments) {
        for (std::string& a : arguments) {
            // Only bare names are moved into the test's folder; a name that already holds a '/' is
            // passed unchanged.
            const bool file = a == "shots" || a.ends_with(".wsw") || a.ends_with(".bin") || a.ends_with(".png");
            if (file && a.find('/') == std::string::npos) a = (dir / a).string();
        }
        // The program's path goes first, as the program's own name, ahead of the mapped arguments.
        arguments.insert(arguments.begin(), (kProgramDir / "kelvo-cli").string());
        return test::RunProgram(arguments);
    }

    // The state after the steps.
    nlohmann::json Simulate(const std::vector<std::string>& steps) {
        std::vector<std::string> arguments{"simulate", "demo.wsw", "--json"};
        // Each step becomes its own "--do" pair, in order, so a later step acts on the state the
        // earlier ones left.
        for (const std::string& step : steps) arguments.insert(arguments.end(), {"--do", step});
        const test::ProgramResult run = Cli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The output is parsed even after a failed run, so a run that prints no JSON also throws
        // here.
        return nlohmann::json::parse(run.out);
    }

    // Counts the lit dots ('#') in the size-by-size square whose top-left corner is (left, top); a
    // square that runs past the display throws from at() instead of reading out of range.
    static int DotsIn(const nlohmann::json& display, int left, int top, int size) {
        int n = 0;
        for (int y = top; y < top + size; ++y) {
            const std::string row = display.at(y);
            for (int x = left; x < left + size; ++x) n += row.at(x) == '#' ? 1 : 0;
        }
        return n;
    }

    // A temporary folder for the test's files; Cli maps bare file names into it.
    image_test::TempDir dir;
};

TEST_F(SimCommands, SimulatePrintsTheDisplayRowsOfTheInitialScreen) {
    const nlohmann::json state = Simulate({});
    EXPECT_EQ(state["screen"], 1);
    EXPECT_TRUE(state["entry"].is_null());
    // 64 rows of 192 characters, one character per dot, with '.' for a dark dot and '#' for a lit
    // one.
    ASSERT_EQ(state["display"].size(), 64u);
    const std::string top = state["display"][0];
    ASSERT_EQ(top.size(), 192u);
    // Row 0 is blank left of x 48 and from x 112 on, and has some lit dot in the 64 columns
    // between, where the title lies.
    EXPECT_EQ(top.substr(0, 48), std::string(48, '.'));
    EXPECT_EQ(top.substr(112), std::string(80, '.'));
    EXPECT_NE(top.substr(48, 64).find('#'), std::string::npos);
    EXPECT_EQ(state["memory"]["4x:100"], 0);

    // The same rows as the simulation in this process over the compiled image with the same fonts.
    ASSERT_EQ(Cli({"compile", "demo.wsw", "-o", "demo.bin"}).exitCode, 0);
    // The CLI's JSON display must equal a render made in this process from the compiled image and
    // the fonts in the program's folder, so both paths draw the same dots.
    const Bytes image = dir.Read("demo.bin");
    const FontFiles fonts = FontFiles::Read(DataFiles(kProgramDir, kProgramDir));
    const CPanelSimulation sim(image);
    const DotMatrix dots = sim.Render({fonts.DoubleByte().bytes, fonts.SingleByte().bytes});
    EXPECT_EQ(state["display"].get<std::vector<std::string>>(), dots.Rows());
    // Simulating the compiled .bin directly must give the same display as simulating the .wsw
    // project.
    const test::ProgramResult fromImage = Cli({"simulate", "demo.bin", "--json"});
    ASSERT_EQ(fromImage.exitCode, 0) << fromImage.err;
    EXPECT_EQ(nlohmann::json::parse(fromImage.out)["display"], state["display"]);
}

TEST_F(SimCommands, KeysChangeTheScreen) {
    EXPECT_EQ(Simulate({"key ESC"})["screen"], 2);   // function key: jump to 2
    EXPECT_EQ(Simulate({"key LEFT"})["screen"], 3);  // function key: jump to 3
    EXPECT_EQ(Simulate({"key DOWN"})["screen"], 2);  // the screen's down target
    // DOWN leads to screen 2, and UP leads from there back to 1.
    EXPECT_EQ(Simulate({"key DOWN", "key UP"})["screen"], 1);
}

TEST_F(SimCommands, SetChangesTheLampAndTheRegister) {
    const nlohmann::json off = Simulate({});
    // The coil should light the lamp at (40, 32), and the register takes 123; a wait step follows
    // the two sets.
    const nlohmann::json on = Simulate({"set 0x:1=1", "set 4x:100=123", "wait 10"});
    EXPECT_EQ(on["memory"]["0x:1"], 1);
    EXPECT_EQ(on["memory"]["4x:100"], 123);
    // The lamp's 16-by-16 square must hold more lit dots than with the coil off, and the whole
    // display must differ.
    EXPECT_GT(DotsIn(on["display"], 40, 32, 16), DotsIn(off["display"], 40, 32, 16));
    EXPECT_NE(on["display"], off["display"]);
}

// Screen 2's "4x 200" takes 50 to 1000 (0.50 to 10.00).
TEST_F(SimCommands, EntryThroughKeysWritesTheRegisterWithinItsLimits) {
    std::vector<std::string> typed{"key DOWN", "key SET", "key 4", "key 2"};
    const nlohmann::json state = Simulate(typed);
    EXPECT_EQ(state["entry"]["address"], "4x:200");
    // Typing 4 and 2 shows " 0.42": the value 42 with two decimals.
    EXPECT_EQ(state["entry"]["text"], " 0.42");
    typed.push_back("key ENT");
    // 42 lies below the lower limit of 50, so ENT is refused: the entry stays open with "refused"
    // set, and the register keeps 0.
    const nlohmann::json refused = Simulate(typed);
    EXPECT_EQ(refused["entry"]["refused"], true);
    EXPECT_EQ(refused["memory"]["4x:200"], 0);
    // "key 0" goes in before the final ENT, so 420 (4.20) is typed; it lies within 50 to 1000, so
    // the entry closes and the register holds 420.
    typed.insert(typed.end() - 1, "key 0");
    const nlohmann::json done = Simulate(typed);
    EXPECT_TRUE(done["entry"].is_null());
    EXPECT_EQ(done["memory"]["4x:200"], 420);
}

TEST_F(SimCommands, ABadStepIsNamedAndFails) {
    // An unknown key name, a set with no value, a wait whose time is not a number, an unknown
    // command word and other steps the program must reject.
    for (const char* step : {"key FOO", "set 4x:100", "set 4x:9999=1", "set 0x:1=2", "wait soon", "jump 2"}) {
        const test::ProgramResult run = Cli({"simulate", "demo.wsw", "--do", step, "--png", "never.png"});
        EXPECT_NE(run.exitCode, 0) << step;
        // The error must quote the failing step, and nothing may reach standard output or the PNG
        // file, so each step must be rejected before any output is made.
        EXPECT_NE(run.err.find(std::string("\"") + step + "\""), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << step;
        EXPECT_FALSE(std::filesystem::exists(dir / "never.png")) << step;
    }
}

// True when the bytes begin with the eight-byte PNG signature and go on past it; a file of exactly
// eight bytes fails.
bool IsPng(const Bytes& bytes) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() > 8 && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

TEST_F(SimCommands, RenderWritesOnePicturePerScreenOrTheOneAsked) {
    // With a folder as -o, one PNG is written per screen, named by its screen number; the demo has
    // screens 1 to 3.
    const test::ProgramResult all = Cli({"render", "demo.wsw", "-o", "shots"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    for (const char* name : {"shots/1.png", "shots/2.png", "shots/3.png"}) EXPECT_TRUE(IsPng(dir.Read(name))) << name;
    // --screen renders only that screen, to the named file, and the run must also accept --scale
    // 2.
    const test::ProgramResult one = Cli({"render", "demo.wsw", "--screen", "2", "-o", "two.png", "--scale", "2"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_TRUE(IsPng(dir.Read("two.png")));
    // Asking for a screen that the project lacks fails, with an error that names the screen.
    const test::ProgramResult missing = Cli({"render", "demo.wsw", "--screen", "9", "-o", "nine.png"});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("no screen 9"), std::string::npos) << missing.err;
    // simulate --png writes the simulated display as a picture instead of JSON.
    const test::ProgramResult png = Cli({"simulate", "demo.wsw", "--png", "sim.png"});
    ASSERT_EQ(png.exitCode, 0) << png.err;
    EXPECT_TRUE(IsPng(dir.Read("sim.png")));
}

}  // namespace
}  // namespace kelvo
