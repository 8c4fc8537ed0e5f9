/*
 * Drives the PLC selection command through the real selection dialog, answered by a zero-delay
 * timer. Choosing the second model must be one undo step that marks the window modified, widens
 * the canvas and updates the protocol pane. Undo must restore the saved bytes, the canvas width
 * and the clean window, and cancelling must leave the stack index and the bytes as they were.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include "frame_harness.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"
#include "ui/dialogs/plc_selection_dialog.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// "PLC选择(P)..." through the real dialog: one undo step, canvas and status pane follow.
class PlcCommandTest : public QObject {
    Q_OBJECT
private slots:
    void choosingTheOtherModelIsOneUndoStep() {
        FrameHarness h;
        // The real dialog selector goes into the frame in place of the harness's scripted one, so
        // the command opens the actual modal dialog.
        ui::DialogPlcSelector selector(h.drivers, h.prompter);
        ui::CMainFrame frame({h.prompter, h.files, selector, h.drivers, h.settings, h.dir.path(), h.dir.path()});
        QVERIFY(frame.OpenFile(h.WriteProjectFile("m.wsw", 45, 2)));
        CProject& project = frame.document().project();
        const Bytes before = WriteProject(project);
        const auto width128 = frame.view().canvasArea().canvas().width;

        bool answered = false;
        // Queued before the trigger because trigger blocks in the dialog's modal loop; the timer
        // fires inside that loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CPlcSelectionDialog*>(QApplication::activeModalWidget());
            // With any other modal widget, answered stays false and the test fails on that flag
            // instead of dereferencing null.
            if (!dialog) return;
            dialog->findChild<QComboBox*>("modelCombo")->setCurrentIndex(1);  // "QZ一体机192"
            answered = true;
            dialog->accept();
        });
        frame.action(CommandId::PlcSelection)->trigger();
        QVERIFY(answered);
        QCOMPARE(int(project.protocol), 46);
        QCOMPARE(frame.document().undoStack().count(), 1);
        QVERIFY(frame.isWindowModified());
        QVERIFY(frame.view().canvasArea().canvas().width > width128);
        QCOMPARE(frame.protocolPane().text(), QString::fromStdString(ProtocolCatalogue::StatusText(46, 146)));

        frame.action(CommandId::Undo)->trigger();
        QCOMPARE(WriteProject(frame.document().project()), before);
        QCOMPARE(frame.view().canvasArea().canvas().width, width128);
        QVERIFY(!frame.isWindowModified());

        // Cancel changes nothing.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        frame.ChoosePlc();
        // Index 0 with the undone step still on the stack: a new push would drop that step and
        // move the index to 1.
        QCOMPARE(frame.document().undoStack().index(), 0);
        QCOMPARE(WriteProject(frame.document().project()), before);
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::PlcCommandTest)
#include "plc_command_test.moc"
