// The kelvo-panel program end to end: it prints its port, takes one download and writes the image.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "fixtures/program_run.h"
#include "fixtures/test_paths.h"
#include "image/image_test_support.h"
#include "serial/cancel_token.h"
#include "serial/download_worker.h"
#include "serial/frame.h"
#include "support/file_io.h"
#include "support/unique_fd.h"

namespace kelvo {
namespace {

// An image that holds together, as the editor sends; the panel refuses any other.
Bytes ValidImage() { return image_test::Build(*image_test::NewProject()).image.bytes; }

std::string ReadLine(FILE* f) {
    char line[512];
    if (std::fgets(line, sizeof line, f) == nullptr) return {};
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

TEST(PanelProgramTest, OneDownloadIsWrittenToTheOutputFile) {
    const std::string program = test_paths::Binary("bin/kelvo-panel");
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "kelvo-panel is not built in this configuration";
    const std::string out = std::filesystem::temp_directory_path() / ("kelvo-panel-test-" + std::to_string(::getpid()));
    FILE* panel = ::popen((program + " --once --nak 1 --out " + out).c_str(), "r");
    ASSERT_NE(panel, nullptr);
    const std::string port = ReadLine(panel);
    ASSERT_EQ(port.rfind("/dev/pts/", 0), 0u) << port;

    const Bytes image = ValidImage();
    const std::size_t sent = PadImage(image).size();
    const std::size_t frames = (sent + kMaxBlock - 1) / kMaxBlock + 1;
    CancelToken cancel;
    DownloadProgress progress;
    LinkTimings timings;
    timings.retryPause = std::chrono::milliseconds(10);
    EXPECT_EQ(RunDownload(image, port, progress, {}, cancel, timings), kResultOk);

    EXPECT_EQ(ReadLine(panel), "received " + std::to_string(sent) + " bytes in " + std::to_string(frames) +
                                   " frames (" + std::to_string(2 * frames) + " writings, " + std::to_string(frames) +
                                   " NAK, 0 malformed) -> " + out);
    const int status = ::pclose(panel);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadFileBytes(out), PadImage(image));
    std::filesystem::remove(out);
}

// The program's fault on the closing frame: every block taken, the end never confirmed.
TEST(PanelProgramTest, ASilentClosingFrameIsNoSuccess) {
    const std::string program = test_paths::Binary("bin/kelvo-panel");
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "kelvo-panel is not built in this configuration";
    test::RunningProgram panel({program, "--silent-frame", "2"});
    const auto port = panel.ReadLine();
    ASSERT_TRUE(port.has_value());
    CancelToken cancel;
    DownloadProgress progress;
    LinkTimings timings;
    timings.timeouts = {50, 0, 50, 0, 1000};
    timings.retryPause = std::chrono::milliseconds(10);
    EXPECT_EQ(RunDownload(Bytes(20, 0x11), *port, progress, {}, cancel, timings), kResultEndNotConfirmed);
    EXPECT_EQ(progress.done, 20u);
    panel.Signal(SIGTERM);
    EXPECT_EQ(panel.Wait().exitCode, 0);
}

// Blocks that do not make an image (a failed block still leads to the closing frame): the
// closing frame gets NAK, nothing is written, and --once waits for a download that holds together.
TEST(PanelProgramTest, AnInconsistentImageIsRefusedAtTheClosingFrame) {
    const std::string program = test_paths::Binary("bin/kelvo-panel");
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "kelvo-panel is not built in this configuration";
    const std::string out = std::filesystem::temp_directory_path() / ("kelvo-panel-nak-" + std::to_string(::getpid()));
    test::RunningProgram panel({program, "--once", "--out", out});
    const auto port = panel.ReadLine();
    ASSERT_TRUE(port.has_value());
    Bytes half = ValidImage();
    half.resize(32);
    CancelToken cancel;
    DownloadProgress progress;
    LinkTimings timings;
    timings.retryPause = std::chrono::milliseconds(10);
    EXPECT_EQ(RunDownload(half, *port, progress, {}, cancel, timings), kResultEndNotConfirmed);
    const auto refused = panel.ReadLine();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->rfind("refused 32 bytes: ", 0), 0u) << *refused;
    EXPECT_FALSE(std::filesystem::exists(out));
    // Still there for the next download.
    EXPECT_EQ(RunDownload(ValidImage(), *port, progress, {}, cancel, timings), kResultOk);
    EXPECT_EQ(panel.Wait().exitCode, 0);
    EXPECT_EQ(ReadFileBytes(out), PadImage(ValidImage()));
    std::filesystem::remove(out);
}

// A plain serial program takes no lock on the port. With --once the panel stays until that
// client has read the closing frame's ACK, however late it reads.
TEST(PanelProgramTest, ANonLockingClientReadsTheClosingReply) {
    const std::string program = test_paths::Binary("bin/kelvo-panel");
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "kelvo-panel is not built in this configuration";
    test::RunningProgram panel({program, "--once"});
    const auto port = panel.ReadLine();
    ASSERT_TRUE(port.has_value());
    UniqueFd fd(::open(port->c_str(), O_RDWR | O_NOCTTY));
    ASSERT_TRUE(fd.valid());
    termios raw{};
    ASSERT_EQ(::tcgetattr(fd.get(), &raw), 0);
    ::cfmakeraw(&raw);
    ASSERT_EQ(::tcsetattr(fd.get(), TCSANOW, &raw), 0);
    const auto exchange = [&](const Bytes& frame) {
        EXPECT_EQ(::write(fd.get(), frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        std::uint8_t reply = 0;
        EXPECT_EQ(::read(fd.get(), &reply, 1), 1);
        return reply;
    };
    const Bytes image = PadImage(ValidImage());
    for (std::size_t at = 0; at < image.size(); at += kMaxBlock) {
        const auto block = std::span(image).subspan(at, std::min(kMaxBlock, image.size() - at));
        ASSERT_EQ(exchange(BuildWriteFrame(block, static_cast<std::uint16_t>(at))), kAck);
    }
    const Bytes closing = BuildClosingFrame();
    ASSERT_EQ(::write(fd.get(), closing.data(), closing.size()), static_cast<ssize_t>(closing.size()));
    // The client reads only after the panel has reported the image, the last thing it does before
    // it would leave.
    const auto received = panel.ReadLine();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->rfind("received ", 0), 0u) << *received;
    std::uint8_t reply = 0;
    EXPECT_EQ(::read(fd.get(), &reply, 1), 1);
    EXPECT_EQ(reply, kAck);
    EXPECT_EQ(panel.Wait().exitCode, 0);
}

}  // namespace
}  // namespace kelvo
