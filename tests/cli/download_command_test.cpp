// The command-line download against the virtual panel.
#include "cli/download_command.h"

#include <signal.h>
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
    std::ostringstream out, err;
    EXPECT_EQ(RunDownloadImage(Bytes{1, 2, 3, 4, 5}, panel.path(), out, err, cancel), 0);
    panel.Stop();
    EXPECT_NE(out.str().find("下载完成，共有8字节！\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find('\r'), std::string::npos);  // no bar when not on a terminal
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(panel.Images().at(0), (Bytes{1, 2, 3, 4, 5, 0xFF, 0xFF, 0xFF}));
}

TEST(DownloadCommandTest, FailuresGoToTheErrorStreamWithTheirCodes) {
    CancelToken cancel;
    std::ostringstream out, err;
    EXPECT_EQ(RunDownloadImage(Bytes{1}, "/dev/kelvo-no-such-port", out, err, cancel), 1);
    EXPECT_NE(err.str().find("打开串口/dev/kelvo-no-such-port失败，请检查是否占用！"), std::string::npos) << err.str();

    PanelHarness panel(PanelOptions{.hangupAfter = 1});
    std::ostringstream out2, err2;
    EXPECT_EQ(RunDownloadImage(Bytes(100, 0x5A), panel.path(), out2, err2, cancel), kResultExecutionError);
    EXPECT_NE(err2.str().find("通讯命令执行错误！"), std::string::npos) << err2.str();
}

TEST(DownloadCommandTest, CtrlCCancelsAndReleasesThePort) {
    PanelHarness panel(PanelOptions{.pace = true});
    CancelToken cancel;
    std::ostringstream out, err;
    auto run = std::async(std::launch::async,
                          [&] { return RunDownloadImage(Bytes(4096, 0x33), panel.path(), out, err, cancel); });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (panel.Frames().size() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    ASSERT_GE(panel.Frames().size(), 2u);
    ::kill(::getpid(), SIGINT);
    ASSERT_EQ(run.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(run.get(), 130);
    EXPECT_NE(err.str().find("下载已取消。"), std::string::npos);
    CSerialPort again;
    EXPECT_NO_THROW(again.Open(panel.path(), 9600, Parity::Even, 7, StopBits::One, FlowControl::XonXoff));
    panel.Stop();
    for (const auto& f : panel.Frames()) EXPECT_NE(f, BuildClosingFrame());
    struct sigaction now {};
    ::sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);  // the handler before the download is back
}

TEST(DownloadCommandTest, PortsAreListedOnePerLine) {
    std::ostringstream out;
    EXPECT_EQ(RunPorts(out), 0);
    EXPECT_FALSE(out.str().empty());
    EXPECT_EQ(out.str().back(), '\n');
}

}  // namespace
}  // namespace kelvo
