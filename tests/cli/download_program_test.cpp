// kelvo-cli download against the kelvo-panel program: how the download's end is reported, and
// that a download stopped by a signal or killed leaves the port usable for the next client.
#include <pwd.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/program_run.h"
#include "fixtures/temp_dir.h"
#include "support/file_io.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using test::kProgramDir;
using test::ProgramOptions;
using test::ProgramResult;
using test::RunningProgram;
using test::RunProgram;

const std::string kCli = (kProgramDir / "kelvo-cli").string();
const std::string kPanel = (kProgramDir / "kelvo-panel").string();

class DownloadProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kCli) || !fs::exists(kPanel) || !fs::exists(kProgramDir / "QeVersion.dll")) {
            GTEST_SKIP() << "needs kelvo-cli, kelvo-panel and the data files";
        }
        ::chmod(dir.path().c_str(), 0755);  // readable by the unprivileged user of the signal test
        ASSERT_EQ(RunProgram({kCli, "new", "--protocol", "3", "-o", Path("p.wsw")}).exitCode, 0);
        ASSERT_EQ(RunProgram({kCli, "compile", Path("p.wsw"), "-o", Path("p.bin")}).exitCode, 0);
        ::chmod(Path("p.bin").c_str(), 0644);
        const auto padded = (fs::file_size(dir / "p.bin") + 3) / 4 * 4;
        closingFrame = static_cast<int>((padded + 31) / 32) + 1;
    }
    std::string Path(std::string_view name) const { return (dir / name).string(); }

    image_test::TempDir dir;
    int closingFrame = 0;
};

// Only an acknowledged closing frame is a finished download.
TEST_F(DownloadProgram, SuccessOnlyWhenThePanelConfirmsTheEnd) {
    struct Case {
        std::vector<std::string> panelOptions;
        int exitCode;
    };
    const std::string closing = std::to_string(closingFrame);
    const Case cases[] = {
        {{}, 0},
        {{"--garbage-frame", closing}, 7},
        {{"--hangup-after", std::to_string(closingFrame - 1)}, 7},
        {{"--out", Path("no-such-folder/received.bin")}, 7},  // the panel cannot store the image
        {{"--garbage-frame", "1"}, 3},                        // a failed block keeps its own result
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {kPanel};
        args.insert(args.end(), c.panelOptions.begin(), c.panelOptions.end());
        RunningProgram panel(args);
        const auto port = panel.ReadLine();
        ASSERT_TRUE(port.has_value());
        const ProgramResult r = RunProgram({kCli, "download", Path("p.bin"), "--port", *port});
        const std::string shown = c.panelOptions.empty() ? "normal" : c.panelOptions[0];
        EXPECT_EQ(r.exitCode, c.exitCode) << shown << ": " << r.err;
        if (c.exitCode == 0) {
            EXPECT_NE(r.out.find("下载完成"), std::string::npos) << r.out;
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(r.out.find("下载完成"), std::string::npos) << shown;
        }
        if (c.exitCode == 7) {
            EXPECT_NE(r.err.find("数据已发送，但面板未确认下载结束！"), std::string::npos) << r.err;
        }
    }
}

// One project to several panels at once: each port is its own download, a failed one does not
// spoil the others, and the command fails naming the port that did.
TEST_F(DownloadProgram, SeveralPortsAtOnceReportEachAndFailWhenOneFails) {
    RunningProgram good1({kPanel, "--once", "--out", Path("one.bin")});
    RunningProgram good2({kPanel, "--once", "--out", Path("two.bin")});
    RunningProgram refusing({kPanel, "--nak", "1000"});
    const auto port1 = good1.ReadLine();
    const auto port2 = good2.ReadLine();
    const auto portBad = refusing.ReadLine();
    ASSERT_TRUE(port1 && port2 && portBad);

    const ProgramResult r =
        RunProgram({kCli, "download", Path("p.wsw"), "--port", *port1, "--port", *portBad, "--port", *port2});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.err, "kelvo-cli: download failed on 1 of 3 ports: " + *portBad + "\n");
    // The table: a heading, then one line per port in the order given.
    const auto table = r.out.find("port ");
    ASSERT_NE(table, std::string::npos) << r.out;
    std::vector<std::string> rows;
    for (std::size_t at = r.out.find('\n', table) + 1; at < r.out.size(); at = r.out.find('\n', at) + 1)
        rows.push_back(r.out.substr(at, r.out.find('\n', at) - at));
    ASSERT_EQ(rows.size(), 3u) << r.out;
    const std::string ports[] = {*port1, *portBad, *port2};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].rfind(ports[i], 0), 0u) << rows[i];
        EXPECT_NE(rows[i].find(i == 1 ? "failed: " : "ok 下载完成"), std::string::npos) << rows[i];
    }

    EXPECT_EQ(good1.Wait().exitCode, 0);
    EXPECT_EQ(good2.Wait().exitCode, 0);
    Bytes sent = ReadFileBytes(Path("p.bin"));
    sent.resize((sent.size() + 3) / 4 * 4, 0xFF);
    EXPECT_EQ(ReadFileBytes(Path("one.bin")), sent);
    EXPECT_EQ(ReadFileBytes(Path("two.bin")), sent);
}

// A port named twice is refused before anything is sent.
TEST_F(DownloadProgram, APortGivenTwiceIsRefused) {
    const ProgramResult r = RunProgram({kCli, "download", Path("p.bin"), "--port", "/dev/null", "--port", "/dev/null"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "kelvo-cli: port \"/dev/null\" is given more than once\n");
}

// SIGTERM ends a download as Ctrl-C does, and a killed client is noticed by the panel: either way
// the next download, by a user without privileges, gets the port.
TEST_F(DownloadProgram, AStoppedOrKilledDownloadLeavesThePortToTheNextUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the programs as an unprivileged user";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
    const ProgramOptions asNobody = ProgramOptions::AsUser(nobody->pw_uid);
    for (const int signal : {SIGTERM, SIGKILL}) {
        RunningProgram panel({kPanel, "--pace"}, asNobody);
        const auto port = panel.ReadLine();
        if (!port) {
            const ProgramResult end = panel.Wait();
            if (end.exitCode == test::kCannotDropPrivileges) GTEST_SKIP() << "cannot drop privileges";
            FAIL() << end.err;
        }
        RunningProgram first({kCli, "download", Path("p.bin"), "--port", *port}, asNobody);
        const auto progress = first.ReadLine();  // bytes are on their way
        ASSERT_TRUE(progress.has_value());
        first.Signal(signal);
        const ProgramResult stopped = first.Wait();
        if (signal == SIGTERM) {
            EXPECT_EQ(stopped.exitCode, 128 + SIGTERM);
            EXPECT_EQ(stopped.err, "kelvo-cli: 下载已取消。\n");
        }
        // The panel drops the broken download as soon as it sees that its client is gone.
        std::optional<std::string> line;
        while ((line = panel.ReadLine()) && *line != "client gone, download dropped") {
        }
        ASSERT_TRUE(line.has_value()) << "the panel ended";

        const ProgramResult second = RunProgram({kCli, "download", Path("p.bin"), "--port", *port}, asNobody);
        EXPECT_EQ(second.exitCode, 0) << "after signal " << signal << ": " << second.err;
        const auto received = panel.ReadLine();
        ASSERT_TRUE(received.has_value());
        EXPECT_EQ(received->rfind("received " + std::to_string((fs::file_size(dir / "p.bin") + 3) / 4 * 4) +
                                      " bytes in " + std::to_string(closingFrame) + " frames",
                                  0),
                  0u)
            << *received;
    }
}

}  // namespace
}  // namespace kelvo
