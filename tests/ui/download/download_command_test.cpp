/*
 * Tests the frame's COM port choice and download commands. The port dialog is modal, so
 * AnswerComDialog schedules a zero-delay timer before the call that opens it, and the lambda then
 * runs inside the dialog's event loop and finds it as the active modal widget. The combo lists the
 * virtual panel first, then the ports from the injected listPorts function, then any remembered
 * port that is not listed. A choice is stored through RememberPort's store and in the settings
 * file's comPort field.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "frame_harness.h"
#include "image/data_files.h"
#include "image/image_test_support.h"
#include "image/settings_file.h"
#include "serial/remembered_port.h"
#include "ui/dialogs/com_port_dialog.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

namespace {

// These two fixed ports, the second with a description, replace real enumeration so the combo's
// contents are known.
std::vector<SerialPortInfo> FakePorts() { return {{"/dev/ttyS0", ""}, {"/dev/ttyUSB3", "FT232R USB UART"}}; }

// Answers the next COM port dialog: checks it, then picks `index` (and "快速") and presses OK,
// or Cancel when index is negative.
void AnswerComDialog(int index, bool fast, std::function<void(ui::CComPortDialog&)> check = {}) {
    // The callback is captured by value because the timer fires after AnswerComDialog has
    // returned.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<ui::CComPortDialog*>(QApplication::activeModalWidget());
        // A QVERIFY failure inside the lambda only returns from the lambda, and the dialog is left
        // open.
        QVERIFY(dialog);
        if (check) check(*dialog);
        if (index < 0) {
            // reject() closes the dialog without applying any choice.
            dialog->reject();
            return;
        }
        dialog->portCombo().setCurrentIndex(index);
        dialog->fastCheck().setChecked(fast);
        dialog->accept();
    });
}

}  // namespace

// "选择通信口(C)..." over a fixed port list, and "下载数据(D)" to the built-in virtual panel.
class DownloadCommandTest : public QObject {
    Q_OBJECT
private slots:
    void comDialogPreselectsTheRememberedPortAndStoresTheChoice() {
        FrameHarness h;
        RememberPort(h.dir.path().string(), "/dev/ttyUSB3");
        ui::CMainFrame frame(
            {h.prompter, h.files, h.plc, h.drivers, h.settings, h.dir.path(), h.dir.path(), FakePorts});
        AnswerComDialog(1, false, [](ui::CComPortDialog& d) {
            QCOMPARE(d.portCombo().count(), 3);
            QCOMPARE(d.portCombo().itemText(0), QStringLiteral("虚拟面板"));
            QCOMPARE(d.portCombo().itemText(2), QStringLiteral("/dev/ttyUSB3 (FT232R USB UART)"));
            // Entry 0 is the virtual panel, 1 is /dev/ttyS0 and 2 is /dev/ttyUSB3, so the
            // remembered port is preselected at 2.
            QCOMPARE(d.portCombo().currentIndex(), 2);
        });
        frame.action(CommandId::ComPort)->trigger();
        QCOMPARE(frame.downloadPort().path, std::string("/dev/ttyS0"));
        QCOMPARE(LoadRememberedPort(h.dir.path().string()).value_or(""), std::string("/dev/ttyS0"));
        // Here the settings file gets 0 for /dev/ttyS0, and 42 for /dev/pts/42 below. The 99
        // fallback only makes a missing field fail the comparison.
        QCOMPARE(int(ReadSettingsFile(h.dir / kSettingsFileName).comPort.value_or(99)), 0);

        // Cancel changes nothing.
        AnswerComDialog(-1, false);
        frame.ChooseComPort();
        QCOMPARE(frame.downloadPort().path, std::string("/dev/ttyS0"));
    }

    // A remembered port that is not connected now stays chosen, marked, instead of switching to
    // the virtual panel; OK keeps it.
    void aPortThatIsGoneStaysChosenMarkedNotConnected() {
        // The unlisted port is appended after the listed ones: at index 3 behind the virtual panel
        // and two ports, or at 1 when only the virtual panel is listed.
        for (const bool anyPorts : {true, false}) {
            FrameHarness h;
            RememberPort(h.dir.path().string(), "/dev/ttyUSB9");
            ui::FrameServices services{h.prompter, h.files, h.plc, h.drivers, h.settings, h.dir.path(), h.dir.path()};
            services.listPorts = [anyPorts] { return anyPorts ? FakePorts() : std::vector<SerialPortInfo>{}; };
            ui::CMainFrame frame(services);
            const int missing = anyPorts ? 3 : 1;
            AnswerComDialog(missing, false, [missing](ui::CComPortDialog& d) {
                QCOMPARE(d.portCombo().count(), missing + 1);
                QCOMPARE(d.portCombo().currentIndex(), missing);
                QCOMPARE(d.portCombo().currentText(), QStringLiteral("/dev/ttyUSB9 (未连接)"));
                // The fast option is disabled while the chosen port is not connected.
                QVERIFY(!d.fastCheck().isEnabled());
            });
            frame.ChooseComPort();
            // OK on the marked entry keeps the missing port instead of falling back to the virtual
            // panel.
            QCOMPARE(frame.downloadPort().path, std::string("/dev/ttyUSB9"));
        }
    }

    // A typed device path (a kelvo-panel pseudo-terminal) is used and remembered.
    void aTypedPathIsUsedAndRemembered() {
        FrameHarness h;
        ui::FrameServices services{h.prompter, h.files, h.plc, h.drivers, h.settings, h.dir.path(), h.dir.path()};
        services.listPorts = FakePorts;
        ui::CMainFrame frame(services);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<ui::CComPortDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Selecting all first makes the typed keys replace the combo's editable text, and
            // Chosen() already reflects the typed path before OK.
            dialog->portCombo().lineEdit()->selectAll();
            QTest::keyClicks(dialog->portCombo().lineEdit(), "/dev/pts/42");
            QCOMPARE(dialog->Chosen().path, std::string("/dev/pts/42"));
            dialog->accept();
        });
        frame.ChooseComPort();
        QCOMPARE(frame.downloadPort().path, std::string("/dev/pts/42"));
        QCOMPARE(LoadRememberedPort(h.dir.path().string()).value_or(""), std::string("/dev/pts/42"));
        QCOMPARE(int(ReadSettingsFile(h.dir / kSettingsFileName).comPort.value_or(99)), 42);

        // The next time it is offered again, marked when it is gone.
        AnswerComDialog(-1, false, [](ui::CComPortDialog& d) {
            QCOMPARE(d.portCombo().currentText(), QStringLiteral("/dev/pts/42 (未连接)"));
            QCOMPARE(d.Chosen().path, std::string("/dev/pts/42"));
        });
        // The dialog is rejected, so the frame's port stays /dev/pts/42.
        frame.ChooseComPort();
    }

    void downloadToTheVirtualPanelCompilesAndSends() {
        FrameHarness h;
        // Blank fonts are written under the file names from data_files.h into the harness
        // directory.
        h.dir.Write(kDoubleByteFontName, image_test::BlankDoubleByteFont());
        h.dir.Write(kSingleByteFontName, image_test::BlankSingleByteFont());
        QVERIFY(h.frame->OpenFile(h.WriteProjectFile("d.wsw", 3, 2)));
        AnswerComDialog(0, true);  // the virtual panel, without the line's pace
        h.frame->ChooseComPort();
        QVERIFY(h.frame->downloadPort().IsVirtual());

        h.frame->action(CommandId::Download)->trigger();
        // A download reports exactly one prompt, the completion text. QVERIFY2 prints the actual
        // text if it differs.
        QCOMPARE(h.prompter.prompts().size(), std::size_t{1});
        QVERIFY2(h.prompter.prompts()[0].text.starts_with("下载完成，共有"), h.prompter.prompts()[0].text.c_str());
        // The download leaves the document unmodified.
        QVERIFY(!h.doc().IsModified());
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN supplies main(); the moc include builds the Q_OBJECT class defined in this file.
QTEST_MAIN(kelvo::ui_test::DownloadCommandTest)
#include "download_command_test.moc"
