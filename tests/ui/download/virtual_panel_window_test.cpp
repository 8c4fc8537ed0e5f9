/*
 * Drives the virtual panel window from outside. The first test turns the example JSON into a
 * project with the built command-line program, opens it in a main frame, answers the port dialog
 * and downloads. It then checks the window that opens, its screen list and one picture per screen
 * saved in the build folder, and that a second download still leaves one window. The second test
 * builds a panel image in memory, opens the window on it, and drives the simulation with the
 * memory table, the keypad, the reset button and the keyboard. The third flips a bit of an image
 * and expects a failure line with nothing drawn.
 */
#include "ui/download/virtual_panel_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "fixtures/program_run.h"
#include "frame_harness.h"
#include "image/data_files.h"
#include "image/image_test_support.h"
#include "image/screen_render.h"
#include "serial/download_worker.h"
#include "sim/panel_simulation.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"
#include "ui/dialogs/com_port_dialog.h"
#include "ui/download/panel_keypad.h"
#include "ui/download/panel_memory_table.h"
#include "ui_test_paths.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty buffer, because
// the stream iterator then starts at its end.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The window that shows what the built-in virtual panel received.
class VirtualPanelWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The example project downloaded through the editor: every screen drawn, and pictures of
    // them in the build folder for a person to look at.
    void theExampleProjectArrivesScreenByScreen() {
        FrameHarness h;
        const std::filesystem::path bin = test_paths::ProgramDir();
        // Both fonts are copied from the program folder into the harness's fresh folder, which the
        // frame was given as its data folder.
        h.dir.Write(kDoubleByteFontName, ReadFile(bin / kDoubleByteFontName));
        h.dir.Write(kSingleByteFontName, ReadFile(bin / kSingleByteFontName));
        const std::string project = h.Path("demo.wsw");
        // The project file is made by converting the example's JSON with the command-line program;
        // a non-zero exit code stops the test before anything is opened.
        const auto made = test::RunProgram(
            {(bin / "kelvo-cli").string(), "from-json", test_paths::Source("examples/demo.json"), "-o", project});
        QCOMPARE(made.exitCode, 0);
        QVERIFY(h.frame->OpenFile(project));
        // The port dialog is modal, so its answers are queued on a zero-delay timer that fires
        // inside the dialog's event loop once ChooseComPort shows it. The first port and the fast
        // option are chosen, then the dialog is accepted.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<ui::CComPortDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->portCombo().setCurrentIndex(0);
            dialog->fastCheck().setChecked(true);
            dialog->accept();
        });
        h.frame->ChooseComPort();
        h.frame->action(CommandId::Download)->trigger();
        // The last message the recording prompter saw must begin with the expected completion
        // text; on failure the whole message is printed.
        QVERIFY2(h.prompter.prompts().back().text.starts_with("下载完成"), h.prompter.prompts().back().text.c_str());

        auto* window = h.frame->findChild<ui::CVirtualPanelWindow*>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("虚拟面板"));
        QVERIFY2(window->checkText().text().startsWith(QStringLiteral("检查通过")),
                 qPrintable(window->checkText().text()));
        const int screens = static_cast<int>(h.project().screens.size());
        // One list row for each screen in the project.
        QCOMPARE(window->screenList().count(), screens);

        // The canvas's look, its zoom at most 4 pixels a dot.
        const ui::PanelLook look = ui::VirtualPanelLook(h.frame->view().canvasArea().look());
        QCOMPARE(look.palette, h.frame->view().canvasArea().look().palette);
        QVERIFY(look.zoom.PixelsPerDot() <= 4);
        // QImage::save does not create folders, so the pictures folder is made first.
        QDir().mkpath(QBinary("pictures"));
        for (int i = 0; i < screens; ++i) {
            window->screenList().setCurrentRow(i);
            const QImage picture = window->ScreenPicture(i);
            // Each picture's size is the look's zoom applied to a display 192 dots wide and 64
            // high.
            QCOMPARE(picture.size(), QSize(look.zoom.DotEdge(192), look.zoom.DotEdge(64)));
            // Each picture is compared with the next screen's, wrapping from the last screen back
            // to the first.
            QVERIFY(picture != window->ScreenPicture((i + 1) % screens));  // each screen its own
            const QString path = QBinary("pictures/virtual_panel_screen_%1.png").arg(i + 1);
            QVERIFY(picture.save(path));
            qInfo("virtual panel, screen %d: %s", i + 1, qPrintable(path));
        }
        // The first screen is selected again so that the saved window picture shows screen 1.
        window->screenList().setCurrentRow(0);
        QVERIFY(window->grab().save(QBinary("pictures/virtual_panel_window.png")));

        // A second download replaces the window instead of stacking another.
        h.frame->action(CommandId::Download)->trigger();
        // Queued events are run and deferred deletions flushed, so a replaced window scheduled
        // with deleteLater is no longer counted as a child.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(h.frame->findChildren<ui::CVirtualPanelWindow*>().size(), qsizetype{1});
    }

    // Clicking a key button and typing into the memory table change the display at once.
    void keysAndMemoryDriveTheDisplay() {
        auto project = image_test::NewProject(3);
        project->AddScreen(2, "");
        image_test::AddText(*project->screens[1], "B");
        // The key sits on screen 1 with action 1 and jump screen 2; the Esc click and key press
        // below move the simulation to screen 2.
        auto& jump = image_test::AddKey(*project->screens[0], 0);  // ESC
        jump.action = 1;
        jump.jumpScreen = 2;
        jump.x = 0;
        jump.y = 48;
        // The lamp at address 1 and the register at 100 give the memory table its two rows, looked
        // up below as "0x 1" and "4x 100".
        image_test::AddLight(*project->screens[0], 40, 0).address = 1;
        image_test::AddRegister(*project->screens[0], 0, 32).address = 100;
        Bytes digits(image_test::kSingleByteFontSize);  // glyphs that differ, for the register's digits
        // i * 91 + 5 is cut to one byte, giving 5, 96, 187, 22 and so on, so neighbouring glyph
        // bytes differ and a new register value draws different digits.
        for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = static_cast<std::uint8_t>(i * 91 + 5);
        // Of the two font slots, only the second is given, holding the made-up glyphs; the first
        // is empty.
        ui::CVirtualPanelWindow window(image_test::Build(*project).image.bytes,
                                       {std::nullopt, std::span<const std::uint8_t>(digits)});
        window.show();
        QVERIFY(window.keypad() && window.memoryTable() && window.simulation());
        QCOMPARE(window.memoryTable()->rowCount(), 2);

        const QImage start = window.DisplayPicture();
        const int lamp = window.memoryTable()->RowOf(QStringLiteral("0x 1"));
        QVERIFY(lamp >= 0);
        // Checking the lamp's value cell writes 1 into simulated memory at the lamp's key, and the
        // display changes at once.
        window.memoryTable()->item(lamp, 1)->setCheckState(Qt::Checked);
        QCOMPARE(window.simulation()->memory().Read(window.simulation()->records().screens[0].lights[0].at.key), 1u);
        const QImage lit = window.DisplayPicture();
        QVERIFY(lit != start);
        const int reg = window.memoryTable()->RowOf(QStringLiteral("4x 100"));
        window.memoryTable()->item(reg, 1)->setText(QStringLiteral("123"));
        QVERIFY(window.DisplayPicture() != lit);
        // 70000 is above 65535, the largest 16-bit value, so the edit is refused and the cell
        // shows 123 again.
        window.memoryTable()->item(reg, 1)->setText(QStringLiteral("70000"));  // does not fit 16 bits
        QCOMPARE(window.memoryTable()->item(reg, 1)->text(), QStringLiteral("123"));

        QTest::mouseClick(&window.keypad()->button(PanelKey::Esc), Qt::LeftButton);
        QCOMPARE(window.simulation()->screenNumber(), std::uint16_t{2});
        // After the jump the live display equals the pre-drawn picture at index 1, which is screen
        // number 2.
        QCOMPARE(window.DisplayPicture(), window.ScreenPicture(1));

        // The button is found by its object name. After reset the display matches the picture
        // taken before the lamp and register were changed.
        QPushButton* reset = window.findChild<QPushButton*>("resetButton");
        QVERIFY(reset);
        reset->click();
        QCOMPARE(window.simulation()->screenNumber(), std::uint16_t{1});
        QCOMPARE(window.DisplayPicture(), start);

        QTest::keyClick(&window, Qt::Key_Escape);  // the computer's Esc is the panel's
        QCOMPARE(window.simulation()->screenNumber(), std::uint16_t{2});
        QVERIFY(window.grab().save(QBinary("pictures/virtual_panel_operable.png")));
    }

    void aDamagedImageIsNamedAndNotDrawn() {
        auto project = image_test::NewProject(3);
        image_test::AddText(*project->screens[0], "AB");
        Bytes image = PadImage(image_test::Build(*project).image.bytes);
        // The XOR flips one bit of the byte at index 2.
        image[2] ^= 0x40;  // the screen table offset
        ui::CVirtualPanelWindow window(image, {});
        // The whole line is the editor's own Chinese, not the decoder's English detail.
        QCOMPARE(window.checkText().text(), QStringLiteral("检查失败：下载数据已损坏!"));
        // A failed check leaves the list empty, and ScreenPicture returns a null image even for
        // index 0.
        QCOMPARE(window.screenList().count(), 0);
        QVERIFY(window.ScreenPicture(0).isNull());
    }
};

}  // namespace kelvo::ui_test

// Creates the application and runs each private slot as one test.
QTEST_MAIN(kelvo::ui_test::VirtualPanelWindowTest)
#include "virtual_panel_window_test.moc"
