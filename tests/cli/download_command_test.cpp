// The command-line download against the virtual panel.
#include "cli/download_command.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <future>
#include <sstream>
#include <thread>

#include "serial/panel_harness.h"

namespace kelvo {
namespace {

using namespace std::chrono_literals;
using test::PanelHarness;

TEST(DownloadCommandTest, SuccessPrintsProgressLinesAndTheCompletionMessage) {
    PanelHarness panel;
    CancelToken cancel;
    std::ostringstream out;
    // Sends a five-byte image to the virtual panel's port, with progress and the final message
    // going to out.
    const auto result = RunDownloadImage(Bytes{1, 2, 3, 4, 5}, panel.path(), out, cancel);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.failure, "");
    panel.Stop();
    EXPECT_NE(out.str().find("下载完成，共有8字节！\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find('\r'), std::string::npos);  // no bar when not on a terminal
    // The panel receives the image padded with 0xFF to a multiple of four, which is why the
    // message counts 8 bytes for 5.
    EXPECT_EQ(panel.Images().at(0), (Bytes{1, 2, 3, 4, 5, 0xFF, 0xFF, 0xFF}));
}

// Each failure is one line: the outcome's message first, the system's details after it.
TEST(DownloadCommandTest, FailuresAreOneLineWithTheirCodes) {
    CancelToken cancel;
    std::ostringstream out;
    auto result = RunDownloadImage(Bytes{1}, "/dev/kelvo-no-such-port", out, cancel);
    // A port that cannot be opened gives exit code 1, which differs from the execution-error code
    // used once the panel hangs up.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.failure.rfind("打开串口/dev/kelvo-no-such-port失败，请检查是否占用！ (", 0), 0u) << result.failure;
    EXPECT_EQ(result.failure.find('\n'), std::string::npos);

    // The panel hangs up after one frame, so the 100-byte image breaks off partway and no
    // completion message may appear.
    PanelHarness panel(PanelOptions{.hangupAfter = 1});
    result = RunDownloadImage(Bytes(100, 0x5A), panel.path(), out, cancel);
    EXPECT_EQ(result.exitCode, kResultExecutionError);
    EXPECT_EQ(result.failure.rfind("通讯命令执行错误！ (", 0), 0u) << result.failure;
    EXPECT_EQ(result.failure.find('\n'), std::string::npos);
    EXPECT_EQ(out.str().find("下载完成"), std::string::npos);
}

// Ctrl-C, SIGTERM and SIGHUP: no further frame, the port released with its exclusive mode cleared.
TEST(DownloadCommandTest, StopSignalsCancelAndReleaseThePort) {
    // Each signal gets a fresh panel and token, because every run must put that signal's handler
    // back before the next one.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Pacing slows the panel down, so the download is still running when the signal arrives.
        PanelHarness panel(PanelOptions{.pace = true});
        CancelToken cancel;
        std::ostringstream out;
        auto run = std::async(std::launch::async,
                              [&] { return RunDownloadImage(Bytes(4096, 0x33), panel.path(), out, cancel); });
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // Waits up to five seconds for two frames, so the signal lands after the transfer has
        // begun.
        while (panel.Frames().size() < 2 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_GE(panel.Frames().size(), 2u);
        ::kill(::getpid(), signal);
        // The signal is sent to the whole process, and the download's handler must turn it into a
        // cancel within two seconds.
        ASSERT_EQ(run.wait_for(2s), std::future_status::ready);
        const auto result = run.get();
        // Following the shell convention of 128 plus the signal number, SIGINT gives 130.
        EXPECT_EQ(result.exitCode, 128 + signal);
        EXPECT_EQ(result.failure, "下载已取消。");
        // TIOCGEXCL reports the port's exclusive mode; 0 means the release cleared it, so the
        // following reopen must succeed.
        int exclusive = -1;
        ASSERT_EQ(::ioctl(panel.slaveFd(), TIOCGEXCL, &exclusive), 0);
        EXPECT_EQ(exclusive, 0) << signal;
        CSerialPort again;
        EXPECT_NO_THROW(again.Open(panel.path(), 9600, Parity::Even, 7, StopBits::One, FlowControl::XonXoff));
        panel.Stop();
        // No frame the panel saw may equal the closing frame, because a cancelled download stops
        // without announcing its end.
        for (const auto& f : panel.Frames()) EXPECT_NE(f, BuildClosingFrame());
        struct sigaction now {};
        ::sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;  // the handler before the download is back
    }
}

// Several ports at once: one signal cancels every download, and each port is released as a single
// download's is, without its closing frame.
TEST(DownloadCommandTest, ASignalCancelsEveryPortOfADownloadToSeveral) {
    PanelHarness first(PanelOptions{.pace = true});
    PanelHarness second(PanelOptions{.pace = true});
    CancelToken cancel;
    std::ostringstream out;
    auto run = std::async(std::launch::async, [&] {
        // One call drives both ports, so one token and one signal must stop them together.
        return RunDownloadImage(Bytes(4096, 0x33), std::vector<std::string>{first.path(), second.path()}, out, cancel);
    });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Both panels must have seen two frames, so each port is partway through when it is cancelled.
    while ((first.Frames().size() < 2 || second.Frames().size() < 2) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    ::kill(::getpid(), SIGTERM);
    ASSERT_EQ(run.wait_for(2s), std::future_status::ready);
    const auto result = run.get();
    EXPECT_EQ(result.exitCode, 128 + SIGTERM);
    ASSERT_EQ(result.ports.size(), 2u);
    for (const auto& port : result.ports) EXPECT_EQ(port.failure, "下载已取消。");
    // The overall failure counts the failed ports out of all the ports given.
    EXPECT_NE(result.failure.find("2 of 2 ports"), std::string::npos) << result.failure;
    for (PanelHarness* panel : {&first, &second}) {
        int exclusive = -1;
        ASSERT_EQ(::ioctl(panel->slaveFd(), TIOCGEXCL, &exclusive), 0);
        EXPECT_EQ(exclusive, 0);
        panel->Stop();
        for (const auto& f : panel->Frames()) EXPECT_NE(f, BuildClosingFrame());
    }
}

TEST(DownloadCommandTest, PortsAreListedOnePerLine) {
    std::ostringstream out;
    // Only a zero result and a non-empty listing that ends in a newline are checked, whatever
    // ports the system has.
    EXPECT_EQ(RunPorts(out), 0);
    EXPECT_FALSE(out.str().empty());
    EXPECT_EQ(out.str().back(), '\n');
}

}  // namespace
}  // namespace kelvo
