// The edit session and the steps over it: selecting is not an edit, elements keep their identity
// through undo and redo, moves in a row are one step, Escape cancels a drag or insert mode.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QTreeWidget>
#include "elements/element_registry.h"

#include "canvas/canvas_harness.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"
#include "ui/dialogs/panel_settings_dialog.h"
#include "ui/pages/element_page.h"
#include "ui/pages/property_area.h"
#include "ui/widgets/num_edit.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using kelvo::CommandId;

namespace {

// Unlike Canvas, this leaves the zoom as it is; it only gives the widget that key clicks are sent
// to.
QWidget& Keys(FrameHarness& h) { return h.frame->view().canvasArea(); }
// The selection lives in the document's edit session, so the tests compare this pointer to check
// which element is selected.
CBase* Selected(FrameHarness& h) { return h.doc().session().Selected(); }

// Compares addresses, not contents, so it is true only if that very object is still on the current
// screen.
bool Holds(FrameHarness& h, const CBase* element) {
    for (const auto& e : h.project().CurrentScreen()->elements) {
        if (e.get() == element) return true;
    }
    return false;
}

}  // namespace

// Each slot builds its own harness and new project, so no state carries from one test to the next.
class EditSessionTest : public QObject {
    Q_OBJECT
private slots:
    // At the original zoom a dot is 2.25 pixels, so a light at dot 40 covers pixels 90 to 126.
    void selectingLeavesNoStepAndNoModifiedMark() {
        FrameHarness h;
        NewProject(h);
        AddLight(h, 0, 0);
        AddLight(h, 40, 0);
        // Saving first clears the modified mark, so any later mark could only come from the clicks
        // and keys below.
        QVERIFY(h.doc().SaveTo(h.Path("s.wsw")));
        QVERIFY(!h.frame->isWindowModified());
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(100, 10));  // a click, no movement
        QCOMPARE(Selected(h)->x, 40);
        QTest::keyClick(&Keys(h), Qt::Key_Tab);
        QTest::keyClick(&Keys(h), Qt::Key_Backtab, Qt::ShiftModifier);
        // Pixel 300 is past both lights, so this click clears the selection.
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(300, 100));  // empty canvas
        QCOMPARE(h.doc().undoStack().count(), 0);
        QVERIFY(!h.doc().IsModified());
        QVERIFY(!h.frame->isWindowModified());
    }

    // An element named before an edit is the same object after the edit, its undo and its redo,
    // whatever the step: a page edit, a move, a removal.
    void anElementKeepsItsIdentityThroughUndoAndRedo() {
        FrameHarness h;
        NewProject(h);
        // Dot 8 is pixel 18, so this light covers pixels 18 to 54 and P(20, 20) lands on it.
        CBase& light = AddLight(h, 8, 8);
        AddLight(h, 60, 8);
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(20, 20));
        QCOMPARE(Selected(h), &light);
        auto* page = qobject_cast<ui::CElementPage*>(h.frame->view().propertyArea().currentWidget());
        QVERIFY(page);
        page->xEdit().setFocus();
        // Ctrl+A selects the field's text, so the typed "20" replaces it instead of adding to it.
        QTest::keyClick(&page->xEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&page->xEdit(), QStringLiteral("20"));
        QCOMPARE(light.x, 20);
        // A plain Down moves the selection 4 dots, from y 8 to 12.
        QTest::keyClick(&Keys(h), Qt::Key_Down);
        QTest::keyClick(&Keys(h), Qt::Key_Delete);
        QVERIFY(!Holds(h, &light));
        QCOMPARE(h.doc().undoStack().count(), 3);
        // Undoing the removal, the move and the page edit, in that order, must bring back the same
        // object.
        for (int i = 0; i < 3; ++i) h.frame->action(CommandId::Undo)->trigger();
        QVERIFY(Holds(h, &light));
        QCOMPARE(light.x, 8);
        QCOMPARE(light.y, 8);
        // Two redos repeat the page edit and the move but not the removal, so the light stays on
        // the screen and selected.
        for (int i = 0; i < 2; ++i) h.frame->action(CommandId::Redo)->trigger();
        QCOMPARE(light.x, 20);
        QCOMPARE(light.y, 12);
        QCOMPARE(Selected(h), &light);
    }

    void fiftyArrowPressesAreOneStep() {
        FrameHarness h;
        NewProject(h);
        CBase& light = AddLight(h, 0, 0);
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(10, 10));
        const Bytes start = h.ProjectBytes();
        // Even i presses Right and odd i presses Down, 25 of each, and Shift moves one dot a
        // press, so x goes from 0 to 25.
        for (int i = 0; i < 50; ++i) QTest::keyClick(&Keys(h), i % 2 ? Qt::Key_Down : Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(light.x, 25);
        QCOMPARE(h.doc().undoStack().count(), 1);
        h.frame->action(CommandId::Undo)->trigger();
        QCOMPARE(h.ProjectBytes(), start);
        // A drag of the same element right after the presses joins them.
        h.frame->action(CommandId::Redo)->trigger();
        // The light now starts at pixel 56.25, so P(70, 70) is on it, and 18 pixels of travel are
        // 8 dots, which takes x from 25 to 33.
        QTest::mousePress(&Canvas(h), Qt::LeftButton, {}, P(70, 70));
        QTest::mouseMove(&Canvas(h), P(88, 70));
        QTest::mouseRelease(&Canvas(h), Qt::LeftButton, {}, P(88, 70));
        QCOMPARE(light.x, 33);
        QCOMPARE(h.doc().undoStack().count(), 1);
    }

    void escapeMidDragAndInInsertModeRestoresTheBytes() {
        FrameHarness h;
        NewProject(h);
        CBase& light = AddLight(h, 40, 20);
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(100, 50));
        const Bytes start = h.ProjectBytes();
        // 40 pixels of travel are 4.4 grid steps of 9 pixels, so the drag snaps to 4 steps and x
        // goes from 40 to 56.
        QTest::mousePress(&Canvas(h), Qt::LeftButton, {}, P(100, 50));
        QTest::mouseMove(&Canvas(h), P(140, 80));
        QCOMPARE(light.x, 56);
        QVERIFY(h.doc().IsModified());  // the drag is in the project and the stack as it goes
        QTest::keyClick(&Keys(h), Qt::Key_Escape);
        QTest::mouseMove(&Canvas(h), P(200, 80));  // the drag is over: nothing follows the pointer
        QTest::mouseRelease(&Canvas(h), Qt::LeftButton, {}, P(200, 80));
        QCOMPARE(h.ProjectBytes(), start);
        QCOMPARE(h.doc().undoStack().count(), 0);
        QVERIFY(!h.doc().IsModified());

        // In insert mode a click would place text; after Escape the click on empty canvas must add
        // nothing.
        h.frame->action(CommandId::InsertText)->trigger();
        QTest::mouseMove(&Canvas(h), P(20, 30));
        QTest::keyClick(&Keys(h), Qt::Key_Escape);
        QVERIFY(!h.frame->view().insertKind());
        QVERIFY(!h.frame->action(CommandId::InsertText)->isChecked());
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(300, 100));
        QCOMPARE(h.ProjectBytes(), start);
        QCOMPARE(h.doc().undoStack().count(), 0);
    }

    void undoMidDragEndsTheDragFirst() {
        FrameHarness h;
        NewProject(h);
        CBase& light = AddLight(h, 40, 20);
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(100, 50));
        QTest::mousePress(&Canvas(h), Qt::LeftButton, {}, P(100, 50));
        // 20 pixels are 2 grid steps of 4 dots, so x goes from 40 to 48.
        QTest::mouseMove(&Canvas(h), P(120, 50));
        QCOMPARE(light.x, 48);
        h.frame->action(CommandId::Undo)->trigger();
        QCOMPARE(light.x, 40);
        // After Undo the drag is over, so neither this move nor the release may move the light
        // again.
        QTest::mouseMove(&Canvas(h), P(160, 50));
        QTest::mouseRelease(&Canvas(h), Qt::LeftButton, {}, P(160, 50));
        QCOMPARE(light.x, 40);
        QVERIFY(h.doc().undoStack().canRedo());
    }

    void panelSettingsOkKeepsTheSelection() {
        FrameHarness h;
        NewProject(h);
        CBase& light = AddLight(h, 40, 20);
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(100, 50));
        // The dialog is modal and blocks inside trigger(), so this queued call runs in the
        // dialog's own event loop, ticks the clock box and presses OK.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<CPanelSettingsDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->findChild<QCheckBox*>(QStringLiteral("clockCheck"))->click();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        h.frame->action(CommandId::PanelSettings)->trigger();
        QCOMPARE(h.doc().undoStack().count(), 1);
        QCOMPARE(Selected(h), &light);
        h.frame->action(CommandId::Undo)->trigger();
        QCOMPARE(Selected(h), &light);
    }
};

}  // namespace kelvo::ui_test

// Builds the program's main, which runs each private slot as a test.
QTEST_MAIN(kelvo::ui_test::EditSessionTest)
#include "edit_session_test.moc"
