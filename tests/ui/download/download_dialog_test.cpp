/*
 * Runs CDownloadDialog against CVirtualPanelLink, the built-in panel on a pseudo-terminal.
 * PanelOptions can make the panel go silent at a frame, hang up, or pace its replies. Run()
 * returns a result code, and the dialog reports the outcome through the RecordingPrompter.
 * WhenReady polls from the dialog's own event loop, so a step such as pressing Cancel happens
 * mid-transfer without the test starting threads. QuickTimings keeps the failure cases short.
 */
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

#include "fixtures/recording_prompter.h"
#include "image/image_test_support.h"
#include "serial/download_messages.h"
#include "serial/download_worker.h"
#include "serial/serial_port.h"
#include "ui/download/download_dialog.h"
#include "ui/download/virtual_panel_link.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using namespace std::chrono_literals;

namespace {

Bytes Pattern(std::size_t n) {
    Bytes b(n);
    // Each byte is i*7+3 cut to 8 bits: 0 gives 3, 36 gives 255 and 37 wraps to 6. These blocks do
    // not form a valid image.
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return b;
}

// An image that holds together, as the editor sends; the panel refuses any other. More screens
// make it longer.
Bytes ValidImage(int screens = 1) {
    auto project = image_test::NewProject();
    // Screens 2 up to `screens` are added; with the default of 1 the loop adds none.
    for (int n = 2; n <= screens; ++n) project->AddScreen(static_cast<std::uint16_t>(n), "");
    return image_test::Build(*project).image.bytes;
}

// Short waits for the panel's reply, so that a silent panel is noticed quickly.
LinkTimings QuickTimings() {
    LinkTimings t;
    t.timeouts = {50, 0, 50, 0, 1000};
    // Retries and the closing step wait only 10 ms each.
    t.retryPause = 10ms;
    t.closingPause = 10ms;
    return t;
}

// Calls `step` on the dialog once `ready` holds, polling every 5 ms while the dialog runs.
void WhenReady(ui::CDownloadDialog& dialog, std::function<bool()> ready, std::function<void()> step) {
    // The timer is parented to the dialog, so it is deleted with the dialog even if `ready` never
    // holds.
    auto* poll = new QTimer(&dialog);
    QObject::connect(poll, &QTimer::timeout, &dialog, [poll, ready, step] {
        if (!ready()) return;
        // The timer stops before `step` runs, so the step runs once even if it spins a nested
        // event loop.
        poll->stop();
        step();
    });
    poll->start(5);
}

}  // namespace

// The download's progress dialog against the built-in virtual panel over a pseudo-terminal.
class DownloadDialogTest : public QObject {
    Q_OBJECT
private slots:
    void successShowsTheCompletionAndThePanelHasTheImage() {
        ui::CVirtualPanelLink panel;
        RecordingPrompter prompter;
        const Bytes image = ValidImage();
        // The panel receives and counts the padded image, so the expected byte count uses its
        // size, not the raw image's.
        const auto sent = static_cast<std::uint32_t>(PadImage(image).size());
        ui::CDownloadDialog dialog(image, panel.portPath(), prompter, nullptr, QuickTimings());
        // Before Run() the status shows the start text.
        QCOMPARE(dialog.statusText().text(), QString::fromStdString(DownloadStartText()));
        QCOMPARE(dialog.Run(), kResultOk);
        QCOMPARE(prompter.Texts(), std::vector<std::string>{DownloadCompleteMessage(sent)});
        QCOMPARE(dialog.statusText().text(), QString::fromStdString(DownloadProgressText(sent, sent)));
        // The panel may store the image just after Run() returns, so the test polls for up to 100
        // times 5 ms.
        for (int i = 0; i < 100 && !panel.LastImage(); ++i) std::this_thread::sleep_for(5ms);
        QVERIFY(panel.LastImage().has_value());
        QVERIFY(*panel.LastImage() == PadImage(image));
    }

    void failuresShowTheirResultBox_data() {
        QTest::addColumn<int>("silentFrame");
        QTest::addColumn<int>("hangupAfter");
        QTest::addColumn<int>("outcome");
        // Each row pairs panel behaviour with the result code Run() must return.
        QTest::newRow("silent panel") << 2 << -1 << kResultTimeout;
        QTest::newRow("hang-up") << 0 << 1 << kResultExecutionError;
    }
    void failuresShowTheirResultBox() {
        QFETCH(int, silentFrame);
        QFETCH(int, hangupAfter);
        QFETCH(int, outcome);
        PanelOptions options;
        options.silentFrame = silentFrame;
        options.hangupAfter = hangupAfter;
        ui::CVirtualPanelLink panel(options);
        RecordingPrompter prompter;
        ui::CDownloadDialog dialog(Pattern(200), panel.portPath(), prompter, nullptr, QuickTimings());
        const int result = dialog.Run();
        QCOMPARE(result, outcome);
        QCOMPARE(prompter.prompts().size(), std::size_t{1});
        // The only message is the one ResultMessage gives for that code, under the same caption.
        QCOMPARE(prompter.prompts()[0].text, ResultMessage(outcome));
        QCOMPARE(prompter.prompts()[0].caption, std::string("提示"));
    }

    // Blocks that do not make an image: the built-in panel answers the closing frame with NAK and
    // keeps nothing, so the end is not confirmed.
    void anInconsistentImageIsRefusedAndNotKept() {
        ui::CVirtualPanelLink panel;
        RecordingPrompter prompter;
        ui::CDownloadDialog dialog(Pattern(200), panel.portPath(), prompter, nullptr, QuickTimings());
        QCOMPARE(dialog.Run(), kResultEndNotConfirmed);
        QCOMPARE(prompter.Texts(), std::vector<std::string>{ResultMessage(kResultEndNotConfirmed)});
        QVERIFY(!panel.LastImage().has_value());
    }

    void busyPortNamesThePort() {
        ui::CVirtualPanelLink panel;
        CSerialPort holder;
        // A second handle opens the pseudo-terminal first, so the dialog cannot open it.
        holder.Open(panel.portPath(), 9600, Parity::Even, 7, StopBits::One, FlowControl::XonXoff);
        RecordingPrompter prompter;
        ui::CDownloadDialog dialog(Pattern(8), panel.portPath(), prompter, nullptr, QuickTimings());
        QCOMPARE(dialog.Run(), kResultNoTransfer);
        QCOMPARE(prompter.Texts(), std::vector<std::string>{"打开串口" + panel.portPath() + "失败，请检查是否占用！"});
        // The failed open sends nothing, and the message names the busy port.
        QCOMPARE(panel.framesReceived(), 0);
    }

    // Cancel, Escape and the close box ask the same question; it pauses nothing. "No" leaves the
    // download running; "Yes" stops it at once, no frame follows, and the download ends with its
    // own message.
    void cancelEscapeAndCloseBoxAskAndStop_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << "button";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void cancelEscapeAndCloseBoxAskAndStop() {
        QFETCH(QString, how);
        PanelOptions paced;
        // Pacing slows the panel so the 2000-byte transfer lasts long enough to cancel it mid-way;
        // default timings are used for the same reason.
        paced.pace = true;
        ui::CVirtualPanelLink panel(paced);
        RecordingPrompter prompter;
        ui::CDownloadDialog dialog(Pattern(2000), panel.portPath(), prompter);
        const auto ask = [&] {
            if (how == "button") dialog.cancelButton().click();
            if (how == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
            if (how == "close") dialog.close();
        };
        qint64 stopMs = -1;
        int framesAtStop = -1;
        // The first step waits until progress is above zero, because a cancel with nothing in
        // flight closes without asking.
        WhenReady(
            dialog, [&] { return dialog.progressBar().value() > 0; },
            [&] {
                ask();
                QVERIFY(dialog.cancelQuestion());
                QCOMPARE(dialog.cancelQuestion()->text(), QStringLiteral("是否取消下载？"));
                QCOMPARE(dialog.cancelQuestion()->windowTitle(), QStringLiteral("提示"));
                // No dismisses the question and leaves the dialog open and transferring.
                dialog.cancelQuestion()->button(QMessageBox::No)->click();
                QVERIFY(!dialog.cancelQuestion());
                QVERIFY(dialog.isVisible());
                const int framesBefore = panel.framesReceived();
                ask();
                QVERIFY(dialog.cancelQuestion());
                // The question pauses nothing: frames keep coming while it is open.
                WhenReady(
                    dialog, [&] { return panel.framesReceived() > framesBefore + 1; },
                    [&] {
                        QElapsedTimer clock;
                        clock.start();
                        dialog.cancelQuestion()->button(QMessageBox::Yes)->click();
                        // The time is measured from the Yes click to its return, which must be
                        // under 100 ms.
                        stopMs = clock.elapsed();
                        framesAtStop = panel.framesReceived();
                    });
            });
        QCOMPARE(dialog.Run(), kResultCancelled);
        QVERIFY(stopMs >= 0);
        QVERIFY2(stopMs < 100, qPrintable(QString::number(stopMs)));
        QCOMPARE(prompter.Texts(), std::vector<std::string>{"下载已取消"});
        QCOMPARE(prompter.prompts()[0].caption, std::string("提示"));
        // After Yes no frame arrives for 300 ms, and the panel keeps no image.
        std::this_thread::sleep_for(300ms);
        QCOMPARE(panel.framesReceived(), framesAtStop);
        QVERIFY(!panel.LastImage().has_value());
    }

    // A transfer that ends while the question is open dismisses it and shows its own result.
    void aTransferEndingFirstDismissesTheQuestion() {
        PanelOptions paced;
        paced.pace = true;
        ui::CVirtualPanelLink panel(paced);
        RecordingPrompter prompter;
        // Forty screens make the image long enough for the poll to catch progress strictly between
        // zero and the maximum.
        const Bytes image = ValidImage(40);
        ui::CDownloadDialog dialog(image, panel.portPath(), prompter);
        QPointer<QMessageBox> question;
        WhenReady(
            dialog,
            [&] {
                return dialog.progressBar().value() > 0 &&
                       dialog.progressBar().value() < dialog.progressBar().maximum();
            },
            [&] {
                // RequestCancel returns false when it opens the question instead of closing.
                QVERIFY(!dialog.RequestCancel());
                question = dialog.cancelQuestion();
                QVERIFY(question);
            });
        QCOMPARE(dialog.Run(), kResultOk);
        QVERIFY(!dialog.cancelQuestion());
        // QPointer clears itself if the box is deleted, so the box must be either gone or hidden.
        QVERIFY(!question || !question->isVisible());
        QCOMPARE(prompter.Texts(),
                 std::vector<std::string>{DownloadCompleteMessage(static_cast<std::uint32_t>(PadImage(image).size()))});
        QVERIFY(panel.LastImage().has_value());
    }

    // Cancel before anything was counted, and after everything was, closes without asking.
    void cancelWithNothingInFlightAsksNothing() {
        ui::CVirtualPanelLink panel;
        RecordingPrompter prompter;
        ui::CDownloadDialog before(Pattern(64), panel.portPath(), prompter, nullptr, QuickTimings());
        // Before Run() nothing has been counted, so RequestCancel closes at once without a prompt.
        QVERIFY(before.RequestCancel());
        QVERIFY(prompter.prompts().empty());

        ui::CDownloadDialog after(ValidImage(), panel.portPath(), prompter, nullptr, QuickTimings());
        QCOMPARE(after.Run(), kResultOk);
        // After success the completion message is the only box, and the later cancel adds none.
        const auto boxes = prompter.prompts().size();  // the completion message
        QVERIFY(after.RequestCancel());
        QCOMPARE(prompter.prompts().size(), boxes);
        QCOMPARE(boxes, std::size_t{1});
    }

    void anEmptyImageEndsAtOnce() {
        RecordingPrompter prompter;
        ui::CDownloadDialog dialog(Bytes{}, "/dev/kelvo-no-such-port", prompter);
        // The empty image fails with the build-failed message rather than a port message, even
        // though the port does not exist.
        QCOMPARE(dialog.Run(), kResultExecutionError);
        QCOMPARE(prompter.Texts(), std::vector<std::string>{ImageBuildFailedMessage()});
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN supplies main(); the moc include builds the Q_OBJECT class defined in this file.
QTEST_MAIN(kelvo::ui_test::DownloadDialogTest)
#include "download_dialog_test.moc"
