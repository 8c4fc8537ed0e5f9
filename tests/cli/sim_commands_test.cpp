// kelvo-cli simulate and render on the example project, run as the program itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "fixtures/temp_dir.h"
#include "image/font_files.h"
#include "sim/panel_simulation.h"
#include "support/file_io.h"

namespace kelvo {
namespace {

const std::filesystem::path kProgramDir = std::filesystem::path(KELVO_BINARY_DIR) / "bin";

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The demo screen 1: title "泵站监控" inverted at x 48 in the first row; the lamp of "0x 1" at
// (40, 32); the ESC key jumps to screen 2.
class SimCommands : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kProgramDir / "kelvo-cli") ||
            !std::filesystem::exists(kProgramDir / "QeVersion.dll")) {
            GTEST_SKIP() << "needs kelvo-cli and the data files (targets kelvo-cli, kelvo_data)";
        }
        ASSERT_EQ(Cli("from-json '" KELVO_SOURCE_DIR "/examples/demo.json' -o demo.wsw").status, 0);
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

    nlohmann::json Simulate(const std::string& steps) {
        const CliRun run = Cli("simulate demo.wsw --json " + steps);
        EXPECT_EQ(run.status, 0) << run.err;
        return nlohmann::json::parse(run.out);
    }

    static int DotsIn(const nlohmann::json& display, int left, int top, int size) {
        int n = 0;
        for (int y = top; y < top + size; ++y) {
            const std::string row = display.at(y);
            for (int x = left; x < left + size; ++x) n += row.at(x) == '#' ? 1 : 0;
        }
        return n;
    }

    image_test::TempDir dir;
};

TEST_F(SimCommands, SimulatePrintsTheDisplayRowsOfTheInitialScreen) {
    const nlohmann::json state = Simulate("");
    EXPECT_EQ(state["screen"], 1);
    EXPECT_TRUE(state["entry"].is_null());
    ASSERT_EQ(state["display"].size(), 64u);
    const std::string top = state["display"][0];
    ASSERT_EQ(top.size(), 192u);
    EXPECT_EQ(top.substr(0, 48), std::string(48, '.'));
    EXPECT_EQ(top.substr(112), std::string(80, '.'));
    EXPECT_NE(top.substr(48, 64).find('#'), std::string::npos);
    EXPECT_EQ(state["memory"]["4x:100"], 0);

    // The same rows as the simulation in this process over the compiled image with the same fonts.
    ASSERT_EQ(Cli("compile demo.wsw -o demo.bin").status, 0);
    const Bytes image = dir.Read("demo.bin");
    const FontFiles fonts = FontFiles::Read(DataFiles(kProgramDir, kProgramDir));
    const CPanelSimulation sim(image);
    const DotMatrix dots = sim.Render({fonts.DoubleByte().bytes, fonts.SingleByte().bytes});
    EXPECT_EQ(state["display"].get<std::vector<std::string>>(), dots.Rows());
    const CliRun fromImage = Cli("simulate demo.bin --json");
    ASSERT_EQ(fromImage.status, 0) << fromImage.err;
    EXPECT_EQ(nlohmann::json::parse(fromImage.out)["display"], state["display"]);
}

TEST_F(SimCommands, KeysChangeTheScreen) {
    EXPECT_EQ(Simulate("--do 'key ESC'")["screen"], 2);   // function key: jump to 2
    EXPECT_EQ(Simulate("--do 'key LEFT'")["screen"], 3);  // function key: jump to 3
    EXPECT_EQ(Simulate("--do 'key DOWN'")["screen"], 2);  // the screen's down target
    EXPECT_EQ(Simulate("--do 'key DOWN' --do 'key UP'")["screen"], 1);
}

TEST_F(SimCommands, SetChangesTheLampAndTheRegister) {
    const nlohmann::json off = Simulate("");
    const nlohmann::json on = Simulate("--do 'set 0x:1=1' --do 'set 4x:100=123' --do 'wait 10'");
    EXPECT_EQ(on["memory"]["0x:1"], 1);
    EXPECT_EQ(on["memory"]["4x:100"], 123);
    EXPECT_GT(DotsIn(on["display"], 40, 32, 16), DotsIn(off["display"], 40, 32, 16));
    EXPECT_NE(on["display"], off["display"]);
}

// Screen 2's "4x 200" takes 50 to 1000 (0.50 to 10.00).
TEST_F(SimCommands, EntryThroughKeysWritesTheRegisterWithinItsLimits) {
    const std::string typed = "--do 'key DOWN' --do 'key SET' --do 'key 4' --do 'key 2'";
    const nlohmann::json state = Simulate(typed);
    EXPECT_EQ(state["entry"]["address"], "4x:200");
    EXPECT_EQ(state["entry"]["text"], " 0.42");
    const nlohmann::json refused = Simulate(typed + " --do 'key ENT'");
    EXPECT_EQ(refused["entry"]["refused"], true);
    EXPECT_EQ(refused["memory"]["4x:200"], 0);
    const nlohmann::json done = Simulate(typed + " --do 'key 0' --do 'key ENT'");
    EXPECT_TRUE(done["entry"].is_null());
    EXPECT_EQ(done["memory"]["4x:200"], 420);
}

TEST_F(SimCommands, ABadStepIsNamedAndFails) {
    for (const char* step : {"key FOO", "set 4x:100", "set 4x:9999=1", "set 0x:1=2", "wait soon", "jump 2"}) {
        const CliRun run = Cli(std::string("simulate demo.wsw --do '") + step + "' --png never.png");
        EXPECT_NE(run.status, 0) << step;
        EXPECT_NE(run.err.find(std::string("\"") + step + "\""), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << step;
        EXPECT_FALSE(std::filesystem::exists(dir / "never.png")) << step;
    }
}

bool IsPng(const Bytes& bytes) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() > 8 && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

TEST_F(SimCommands, RenderWritesOnePicturePerScreenOrTheOneAsked) {
    const CliRun all = Cli("render demo.wsw -o shots");
    ASSERT_EQ(all.status, 0) << all.err;
    for (const char* name : {"shots/1.png", "shots/2.png", "shots/3.png"}) EXPECT_TRUE(IsPng(dir.Read(name))) << name;
    const CliRun one = Cli("render demo.wsw --screen 2 -o two.png --scale 2");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(IsPng(dir.Read("two.png")));
    const CliRun missing = Cli("render demo.wsw --screen 9 -o nine.png");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("no screen 9"), std::string::npos) << missing.err;
    const CliRun png = Cli("simulate demo.wsw --png sim.png");
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_TRUE(IsPng(dir.Read("sim.png")));
}

}  // namespace
}  // namespace kelvo
