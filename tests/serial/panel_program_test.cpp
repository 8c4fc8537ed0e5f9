// The kelvo-panel program end to end: it prints its port, takes one download and writes the image.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "fixtures/program_run.h"
#include "serial/cancel_token.h"
#include "serial/download_worker.h"
#include "support/file_io.h"

namespace kelvo {
namespace {

std::string ReadLine(FILE* f) {
    char line[512];
    if (std::fgets(line, sizeof line, f) == nullptr) return {};
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

TEST(PanelProgramTest, OneDownloadIsWrittenToTheOutputFile) {
    const std::string program = KELVO_BINARY_DIR "/bin/kelvo-panel";
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "kelvo-panel is not built in this configuration";
    const std::string out = std::filesystem::temp_directory_path() / ("kelvo-panel-test-" + std::to_string(::getpid()));
    FILE* panel = ::popen((program + " --once --nak 1 --out " + out).c_str(), "r");
    ASSERT_NE(panel, nullptr);
    const std::string port = ReadLine(panel);
    ASSERT_EQ(port.rfind("/dev/pts/", 0), 0u) << port;

    Bytes image(70);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i ^ 0xA5);
    CancelToken cancel;
    DownloadProgress progress;
    LinkTimings timings;
    timings.retryPause = std::chrono::milliseconds(10);
    EXPECT_EQ(RunDownload(image, port, progress, {}, cancel, timings), kResultOk);

    EXPECT_EQ(ReadLine(panel), "received 72 bytes in 4 frames (8 writings, 4 NAK, 0 malformed) -> " + out);
    const int status = ::pclose(panel);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadFileBytes(out), PadImage(image));
    std::filesystem::remove(out);
}

// The program's fault on the closing frame: every block taken, the end never confirmed.
TEST(PanelProgramTest, ASilentClosingFrameIsNoSuccess) {
    const std::string program = KELVO_BINARY_DIR "/bin/kelvo-panel";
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

}  // namespace
}  // namespace kelvo
