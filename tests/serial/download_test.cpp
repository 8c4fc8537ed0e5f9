// Downloads end to end: the editor's side on one end of a pseudo-terminal, the virtual panel on
// the other.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "panel_harness.h"
#include "serial/download_messages.h"
#include "serial/download_worker.h"
#include "serial/frame.h"
#include "serial/serial_exception.h"
#include "serial/serial_port.h"

namespace kelvo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::NotificationLog;
using test::PanelHarness;
using test::QuickTimings;

// Fills n bytes with (i * 7 + 3) wrapped to 8 bits. Neighbouring bytes differ, so a dropped or
// shifted byte changes the image the panel stores.
Bytes Pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return b;
}

// Holds the result code together with the progress totals that RunDownload left behind.
struct Outcome {
    int code = 0;
    std::uint32_t total = 0;
    std::uint32_t done = 0;
};

// Runs one download synchronously with a fresh, uncancelled token. Default timings are used unless
// a test passes quicker ones.
Outcome Download(const Bytes& image, const std::string& port, NotificationLog& log, const LinkTimings& timings = {}) {
    CancelToken cancel;
    DownloadProgress progress;
    Outcome o;
    o.code = RunDownload(image, port, progress, log.Make(), cancel, timings);
    o.total = progress.total;
    o.done = progress.done;
    return o;
}

// Takes bytes 2 to 7 of a write frame as text. The first four characters are the hex start address
// and the last two the hex byte count, so 002020 means address 0x0020 with 0x20 = 32 bytes.
std::string AddressAndCount(const Bytes& frame) { return std::string(frame.begin() + 2, frame.begin() + 8); }

// Three bytes are padded with 0xFF to four and fit in one frame, so no block count is reported.
// The completion message counts the 4 padded bytes.
TEST(DownloadTest, ThreeByteImageIsOnePaddedFrameAndTheClosingFrame) {
    PanelHarness panel;
    NotificationLog log;
    const Outcome o = Download(Bytes{0x10, 0x20, 0x30}, panel.path(), log);
    panel.Stop();
    EXPECT_EQ(o.code, kResultOk);
    const auto frames = panel.Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(AddressAndCount(frames[0]), "000004");
    EXPECT_EQ(frames[0], BuildWriteFrame(Bytes{0x10, 0x20, 0x30, 0xFF}, 0));
    EXPECT_EQ(frames[1], BuildClosingFrame());
    ASSERT_EQ(panel.Images().size(), 1u);
    EXPECT_EQ(panel.Images()[0], (Bytes{0x10, 0x20, 0x30, 0xFF}));
    EXPECT_EQ(log.messages, std::vector<std::string>{"下载完成，共有4字节！"});
    EXPECT_EQ(log.finished, std::vector<int>{kResultOk});
    EXPECT_TRUE(log.results.empty());
    EXPECT_TRUE(log.blockCounts.empty());  // shorter than one block
    EXPECT_EQ(o.total, 4u);
    EXPECT_EQ(o.done, 4u);
}

// 64 bytes split into two 32-byte blocks, at 0x00 and at 0x20. The block count is reported once,
// and each block's 1-based number is reported as it goes.
TEST(DownloadTest, SixtyFourBytesAreTwoFullBlocks) {
    PanelHarness panel;
    NotificationLog log;
    const Bytes image = Pattern(64);
    const Outcome o = Download(image, panel.path(), log);
    panel.Stop();
    EXPECT_EQ(o.code, kResultOk);
    const auto frames = panel.Frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(AddressAndCount(frames[0]), "000020");
    EXPECT_EQ(AddressAndCount(frames[1]), "002020");
    EXPECT_EQ(frames[2], BuildClosingFrame());
    EXPECT_EQ(log.blockCounts, std::vector<int>{2});
    EXPECT_EQ(log.blockNumbers, (std::vector<int>{1, 2}));
    ASSERT_EQ(panel.Images().size(), 1u);
    EXPECT_EQ(panel.Images()[0], image);
    EXPECT_EQ(o.done, 64u);
}

// Driving CDownloadProtocol directly skips padding. Transfer(0, 65) sends 32 bytes, then 32, then
// a one-byte frame at 0x40, and the port is closed when the call returns.
TEST(DownloadTest, SixtyFiveByteTransferEndsWithAOneByteFrame) {
    PanelHarness panel;
    NotificationLog log;
    const Bytes image = Pattern(65);
    const DownloadNotifications notify = log.Make();
    DownloadProgress progress;
    CDownloadProtocol link(progress, notify);
    link.SetPortPath(panel.path());
    link.Load(image, 0);
    EXPECT_EQ(link.Transfer(0, 65), kResultOk);
    EXPECT_FALSE(link.IsPortOpen());
    panel.Stop();
    const auto frames = panel.Frames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(AddressAndCount(frames[2]), "004001");
    EXPECT_EQ(frames[2], BuildWriteFrame(Bytes{image[64]}, 0x40));
    EXPECT_EQ(panel.Images().at(0), image);
    EXPECT_EQ(progress.done, 65u);
}

// Through RunDownload, the same 65 bytes are padded up to the next multiple of four, 68, so the
// last frame carries 4 bytes at 0x40.
TEST(DownloadTest, SixtyFiveByteImageIsPaddedToSixtyEight) {
    PanelHarness panel;
    NotificationLog log;
    const Bytes image = Pattern(65);
    EXPECT_EQ(Download(image, panel.path(), log).code, kResultOk);
    panel.Stop();
    const auto frames = panel.Frames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(AddressAndCount(frames[2]), "004004");
    EXPECT_EQ(panel.Images().at(0), PadImage(image));
    EXPECT_EQ(log.messages, std::vector<std::string>{"下载完成，共有68字节！"});
}

TEST(DownloadTest, FiveByteImageTravelsAsEightWithThreePaddingBytes) {
    PanelHarness panel;
    NotificationLog log;
    EXPECT_EQ(Download(Bytes{1, 2, 3, 4, 5}, panel.path(), log).code, kResultOk);
    panel.Stop();
    EXPECT_EQ(panel.Images().at(0), (Bytes{1, 2, 3, 4, 5, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(log.messages, std::vector<std::string>{"下载完成，共有8字节！"});
}

// 0x7FFF bytes pad to 0x8000 = 32768, which is 1024 blocks of 32. One byte more is rejected
// further down as too large for the panel.
TEST(DownloadTest, LargestImageArrivesByteForByte) {
    PanelHarness panel;
    NotificationLog log;
    const Bytes image = Pattern(0x7FFF);
    const Outcome o = Download(image, panel.path(), log);
    panel.Stop();
    EXPECT_EQ(o.code, kResultOk);
    EXPECT_EQ(panel.Images().at(0), PadImage(image));
    EXPECT_EQ(log.blockCounts, std::vector<int>{1024});
    EXPECT_EQ(log.blockNumbers.size(), 1024u);
    EXPECT_EQ(o.done, 0x8000u);
}

TEST(DownloadTest, AnswerOnTheThirdWritingStillSucceeds) {
    // The panel NAKs the first two writings of every frame. The third writing is still within the
    // limit, so each of the three frames is written three times, giving 9.
    PanelHarness panel(PanelOptions{.nakWritings = 2});
    NotificationLog log;
    const Bytes image = Pattern(40);
    EXPECT_EQ(Download(image, panel.path(), log, QuickTimings(20ms)).code, kResultOk);
    panel.Stop();
    EXPECT_EQ(panel.Frames().size(), 9u);  // two write frames and the closing frame, three writings each
    EXPECT_EQ(panel.Images().at(0), image);
    EXPECT_EQ(log.finished, std::vector<int>{kResultOk});
}

TEST(DownloadTest, AnswerOnlyOnTheFourthWritingIsATimeOut) {
    // The panel ACKs only the fourth writing, yet the result is a time-out. Block 2 is never sent,
    // and the closing frame is still written four times.
    PanelHarness panel(PanelOptions{.nakWritings = 3});
    NotificationLog log;
    EXPECT_EQ(Download(Pattern(64), panel.path(), log, QuickTimings(20ms)).code, kResultTimeout);
    panel.Stop();
    const auto events = panel.Events();
    ASSERT_EQ(events.size(), 8u);  // block 1 four times, then the closing frame four times
    EXPECT_EQ(events[3].writing, 4);
    EXPECT_EQ(events[3].reply, kAck);
    EXPECT_EQ(events[4].frame, BuildClosingFrame());
    EXPECT_EQ(log.results, std::vector<int>{kResultTimeout});
    EXPECT_EQ(log.finished, std::vector<int>{kResultTimeout});
    // A failure produces no completion message and is reported through results instead.
    EXPECT_TRUE(log.messages.empty());
    EXPECT_EQ(ResultMessage(log.results[0]), "通讯命令超时！");
}

TEST(DownloadTest, SilenceIsATimeOutAfterFourWritingsWithPausesBetween) {
    // The panel stays silent for every writing of frame 1. The elapsed time must cover every reply
    // wait and pause, which shows that none of them is skipped.
    PanelHarness panel(PanelOptions{.silentFrame = 1});
    NotificationLog log;
    const auto start = Clock::now();
    EXPECT_EQ(Download(Pattern(8), panel.path(), log, QuickTimings()).code, kResultTimeout);
    const auto took = Clock::now() - start;
    panel.Stop();
    const auto events = panel.Events();
    ASSERT_EQ(events.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].action, PanelAction::Silent);
        EXPECT_EQ(events[i].writing, i + 1);
    }
    EXPECT_EQ(events[4].frame, BuildClosingFrame());  // still sent after the failure
    // Four waits for the reply, three 300 ms pauses, the 100 ms before the closing frame.
    EXPECT_GE(took, 4 * 50ms + 3 * 300ms + 100ms);
    EXPECT_EQ(log.results, std::vector<int>{kResultTimeout});
}

TEST(DownloadTest, GarbageReplyIsNotAnAcknowledgement) {
    // Block 1 is acknowledged, but block 2 gets an unreadable reply on all four writings and times
    // out. Block 3 is never sent, so the panel sees 1 + 4 + 1 frames including the closing one.
    PanelHarness panel(PanelOptions{.garbageFrame = 2});
    NotificationLog log;
    EXPECT_EQ(Download(Pattern(96), panel.path(), log, QuickTimings(10ms)).code, kResultTimeout);
    panel.Stop();
    EXPECT_EQ(panel.Frames().size(), 1u + 4u + 1u);
    EXPECT_EQ(log.blockNumbers, (std::vector<int>{1, 2}));
}

// Frames stay as they are, but only an acknowledged closing frame makes a successful download.
TEST(DownloadTest, AnUnconfirmedClosingFrameIsItsOwnFailure) {
    // 40 bytes: frames 1 and 2 carry the image, frame 3 closes.
    const PanelOptions cases[] = {{.silentFrame = 3}, {.garbageFrame = 3}, {.hangupAfter = 2}};
    // Each option spoils only the closing frame: silence, an unreadable reply, or a hang-up after
    // the two data frames. Progress still reaches 40, but the panel stores no image.
    for (const PanelOptions& options : cases) {
        PanelHarness panel(options);
        NotificationLog log;
        const Outcome o = Download(Pattern(40), panel.path(), log, QuickTimings(10ms));
        panel.Stop();
        EXPECT_EQ(o.code, kResultEndNotConfirmed);
        EXPECT_EQ(o.done, 40u);
        EXPECT_EQ(log.results, std::vector<int>{kResultEndNotConfirmed});
        EXPECT_EQ(log.finished, std::vector<int>{kResultEndNotConfirmed});
        EXPECT_TRUE(log.messages.empty());  // no "下载完成"
        EXPECT_EQ(ResultMessage(kResultEndNotConfirmed), "数据已发送，但面板未确认下载结束！");
        EXPECT_EQ(panel.Frames().back(), BuildClosingFrame());
        EXPECT_TRUE(panel.Images().empty());
    }
}

TEST(DownloadTest, HangUpIsAnExecutionError) {
    // The panel hangs up after the first frame. The closed link is reported at once instead of
    // after a time-out, and only block 1's 32 bytes count as done.
    PanelHarness panel(PanelOptions{.hangupAfter = 1});
    NotificationLog log;
    const auto start = Clock::now();
    const Outcome o = Download(Pattern(96), panel.path(), log);
    EXPECT_LT(Clock::now() - start, 2s);  // an error at once, not a 10 s time-out
    panel.Stop();
    EXPECT_EQ(o.code, kResultExecutionError);
    EXPECT_EQ(panel.end(), PanelLinkEnd::HungUp);
    EXPECT_EQ(log.results, std::vector<int>{kResultExecutionError});
    EXPECT_EQ(log.finished, std::vector<int>{kResultExecutionError});
    EXPECT_EQ(o.done, 32u);
}

// The open failure arrives as a message with an empty caption, and no result notification is sent.
TEST(DownloadTest, UnopenablePortGivesTheMessageNamingIt) {
    NotificationLog log;
    const std::string port = "/dev/kelvo-no-such-port";
    EXPECT_EQ(Download(Pattern(8), port, log).code, kResultNoTransfer);
    EXPECT_EQ(log.messages, std::vector<std::string>{"打开串口/dev/kelvo-no-such-port失败，请检查是否占用！"});
    EXPECT_EQ(log.captions, std::vector<std::string>{""});
    EXPECT_EQ(log.finished, std::vector<int>{kResultNoTransfer});
    EXPECT_TRUE(log.results.empty());
}

TEST(DownloadTest, BusyPortGivesTheOpenFailureMessage) {
    PanelHarness panel;
    // This port object holds the pseudo-terminal open first, so the download's own open fails and
    // no frame reaches the panel.
    CSerialPort holder;
    holder.Open(panel.path(), 9600, Parity::Even, 7, StopBits::One, FlowControl::XonXoff);
    NotificationLog log;
    EXPECT_EQ(Download(Pattern(8), panel.path(), log).code, kResultNoTransfer);
    EXPECT_EQ(log.messages, std::vector<std::string>{OpenPortFailedMessage(panel.path())});
    panel.Stop();
    EXPECT_TRUE(panel.Frames().empty());
}

// An empty image gets only its own message, with no open-failure message for the nonexistent port.
TEST(DownloadTest, EmptyImageSendsNothing) {
    NotificationLog log;
    EXPECT_EQ(Download(Bytes{}, "/dev/kelvo-no-such-port", log).code, kResultNoTransfer);
    EXPECT_EQ(log.messages, std::vector<std::string>{"工程文件字节为空！"});
    EXPECT_EQ(log.finished, std::vector<int>{kResultNoTransfer});
}

// 0x8001 bytes exceed the 0x8000 a padded image may reach, and this is reported as an execution
// error rather than as no transfer.
TEST(DownloadTest, ImageLargerThanThePanelTakesIsAnExecutionError) {
    NotificationLog log;
    EXPECT_EQ(Download(Bytes(0x8001), "/dev/kelvo-no-such-port", log).code, kResultExecutionError);
    EXPECT_EQ(log.results, std::vector<int>{kResultExecutionError});
}

// Transfer(8, 8) is an empty range. It returns an execution error and shows a warning with the
// range in brackets, and the texts are compared exactly as emitted.
TEST(DownloadTest, TransferOfAnEmptyRangeWarns) {
    PanelHarness panel;
    NotificationLog log;
    const DownloadNotifications notify = log.Make();
    DownloadProgress progress;
    CDownloadProtocol link(progress, notify);
    link.SetPortPath(panel.path());
    EXPECT_EQ(link.Transfer(8, 8), kResultExecutionError);
    EXPECT_EQ(log.messages,
              std::vector<std::string>{"[download] The start step is less then the end ! Please try again ! [8 - 8]"});
    EXPECT_EQ(log.captions, std::vector<std::string>{"Warming"});
    link.ClosePort();
}

// Whether no port path is set or the path cannot be opened, Transfer returns kResultPortNotOpen
// and reports it through results each time.
TEST(DownloadTest, TransferOnAPortThatCannotOpenIsResultFour) {
    NotificationLog log;
    const DownloadNotifications notify = log.Make();
    DownloadProgress progress;
    CDownloadProtocol link(progress, notify);
    EXPECT_EQ(link.Transfer(0, 4), kResultPortNotOpen);  // no port chosen
    link.SetPortPath("/dev/kelvo-no-such-port");
    EXPECT_EQ(link.Transfer(0, 4), kResultPortNotOpen);
    EXPECT_EQ(log.results, (std::vector<int>{kResultPortNotOpen, kResultPortNotOpen}));
}

TEST(DownloadTest, CancelStopsAtOnceSendsNothingMoreAndReleasesThePort) {
    // A paced panel lets the cancel arrive in the middle of a 4096-byte transfer, which is 128
    // blocks.
    PanelHarness panel(PanelOptions{.pace = true});
    CancelToken cancel;
    NotificationLog log;
    std::promise<void> finished;
    DownloadNotifications notify = log.Make();
    auto record = notify.finished;
    // Wraps the log's finished callback so that it also fulfils a promise, which lets the test
    // time how long the worker takes to stop.
    notify.finished = [&](int code) {
        record(code);
        finished.set_value();
    };
    CDownloadWorker worker(Pattern(4096), panel.path(), notify, cancel);
    worker.Start();
    const auto deadline = Clock::now() + 5s;
    while (worker.progress().done < 3 * 32 && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
    // At least three 32-byte blocks must be acknowledged before cancelling.
    ASSERT_GE(worker.progress().done, 96u);

    const auto start = Clock::now();
    worker.Cancel();
    finished.get_future().wait();
    const auto took = Clock::now() - start;
    worker.Join();
    // The worker stops in under 100 ms, so cancelling does not wait out a reply time-out.
    EXPECT_LT(took, 100ms);
    EXPECT_EQ(worker.outcome(), kResultCancelled);
    EXPECT_EQ(log.finished, std::vector<int>{kResultCancelled});
    // A cancelled download reports only through finished, with no result and no message.
    EXPECT_TRUE(log.results.empty());
    EXPECT_TRUE(log.messages.empty());

    CSerialPort again;  // released: a second open succeeds
    EXPECT_NO_THROW(again.Open(panel.path(), 9600, Parity::Even, 7, StopBits::One, FlowControl::XonXoff));
    std::this_thread::sleep_for(200ms);
    panel.Stop();
    // The acknowledged blocks and at most the one frame that was awaiting its reply; no closing frame.
    const auto frames = panel.Frames();
    // done / 32 counts the acknowledged blocks, and one more frame is allowed for the write that
    // was in flight.
    EXPECT_LE(frames.size(), worker.progress().done / 32 + 1);
    for (const auto& f : frames) EXPECT_NE(f, BuildClosingFrame());
    EXPECT_TRUE(panel.Images().empty());
}

TEST(DownloadTest, CancelEndsTheRetryPause) {
    // The panel NAKs the first four writings, and the timings are 10 s, so without a cancel this
    // would pause for a long time. The token cancelled at 100 ms must end the pause after just one
    // frame.
    PanelHarness panel(PanelOptions{.nakWritings = 4});
    CancelToken cancel;
    DownloadProgress progress;
    NotificationLog log;
    LinkTimings timings = QuickTimings(10s);
    std::thread canceller([&] {
        std::this_thread::sleep_for(100ms);
        cancel.Cancel();
    });
    const auto start = Clock::now();
    EXPECT_EQ(RunDownload(Pattern(8), panel.path(), progress, log.Make(), cancel, timings), kResultCancelled);
    EXPECT_LT(Clock::now() - start, 200ms + 100ms);
    canceller.join();
    panel.Stop();
    EXPECT_EQ(panel.Frames().size(), 1u);
}

TEST(DownloadTest, AlreadyCancelledTokenSendsNothing) {
    // A token cancelled before the call makes RunDownload return kResultCancelled without sending
    // any frame.
    PanelHarness panel;
    CancelToken cancel;
    cancel.Cancel();
    DownloadProgress progress;
    NotificationLog log;
    EXPECT_EQ(RunDownload(Pattern(8), panel.path(), progress, log.Make(), cancel), kResultCancelled);
    panel.Stop();
    EXPECT_TRUE(panel.Frames().empty());
}

}  // namespace
}  // namespace kelvo
