// The canvas under synthesized mouse and key events: selecting, dragging, placing, deleting, and
// every change one undo step that restores the project's bytes.
#include <QAction>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include "canvas/canvas_harness.h"
#include "elements/element_registry.h"
#include "project/canvas_edit.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"
#include "ui_test_paths.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using kelvo::CommandId;

namespace {

void Drag(FrameHarness& h, QPoint from, QPoint to) {
    // One mouseMove between press and release, so the drag arrives as a single jump to the end
    // point.
    QTest::mousePress(&Canvas(h), Qt::LeftButton, {}, P(from.x(), from.y()));
    QTest::mouseMove(&Canvas(h), P(to.x(), to.y()));
    QTest::mouseRelease(&Canvas(h), Qt::LeftButton, {}, P(to.x(), to.y()));
}

}  // namespace

class CanvasEditTest : public QObject {
    Q_OBJECT
private slots:
    void pressSelectsTheElementOnTopAndRaisesIt() {
        FrameHarness h;
        NewProject(h);
        AddLight(h, 0, 0);
        AddLight(h, 8, 0);  // overlaps the first from pixel 18 to 36
        // A finished step restores the screen's record: read the list afresh each time.
        const auto list = [&]() -> auto& { return h.project().CurrentScreen()->elements; };
        // (27, 10) lies where the two lights overlap; the head of the list, the light at dot 0, is
        // selected and the order is kept.
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(27, 10));
        QCOMPARE(list().front()->x, 0);
        QCOMPARE(list().back()->x, 8);
        QCOMPARE(h.frame->view().selectedElement(), 0);
        // (50, 10) hits only the second light, which is selected and moved to the head.
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(50, 10));
        QCOMPARE(list().front()->x, 8);  // raised to the head, the other keeps its order
        QCOMPARE(list().back()->x, 0);
        // A press on empty canvas clears the selection.
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(300, 100));
        // A click on empty canvas gives -1, and DeleteElement turns disabled.
        QCOMPARE(h.frame->view().selectedElement(), -1);
        QVERIFY(!h.frame->action(CommandId::DeleteElement)->isEnabled());
    }

    void dragMovesInGridStepsAsOneUndoStep() {
        FrameHarness h;
        NewProject(h);
        CBase& light = AddLight(h, 40, 20);  // pixels (90, 45)
        const Bytes start = h.ProjectBytes();
        // An 8-pixel drag moves nothing and records no undo step.
        Drag(h, {100, 50}, {108, 58});  // 8 pixels: nothing moves
        QCOMPARE(light.x, 40);
        QCOMPARE(h.doc().undoStack().count(), 0);

        QTest::mousePress(&Canvas(h), Qt::LeftButton, {}, P(100, 50));
        // 17 pixels make one 9-pixel step (dots 40 to 44, rect.left 90 to 99) and leave 8 pending.
        QTest::mouseMove(&Canvas(h), P(117, 50));  // 17: one step, 8 pending
        QCOMPARE(light.x, 44);
        QCOMPARE(light.rect.left, 99);
        QTest::mouseMove(&Canvas(h), P(118, 50));  // the pending 8 plus 1 pass the threshold
        QCOMPARE(light.x, 48);
        QTest::mouseMove(&Canvas(h), P(1000, 50));  // past the right edge: flush, same size
        // The drag is clamped so the right edge stops at 432 and the width stays 36.
        QCOMPARE(light.rect.right, 432);
        QCOMPARE(light.rect.right - light.rect.left, 36);
        // The whole drag is recorded as a single step on release. Undo must restore the starting
        // bytes and redo the moved ones, keeping element 0 selected.
        QTest::mouseRelease(&Canvas(h), Qt::LeftButton, {}, P(1000, 50));
        QCOMPARE(h.doc().undoStack().count(), 1);
        const Bytes moved = h.ProjectBytes();
        h.frame->action(CommandId::Undo)->trigger();
        QCOMPARE(h.ProjectBytes(), start);
        h.frame->action(CommandId::Redo)->trigger();
        QCOMPARE(h.ProjectBytes(), moved);
        QCOMPARE(h.frame->view().selectedElement(), 0);
    }

    void insertCommandsToggleAndPlaceOneStep() {
        FrameHarness h;
        NewProject(h);
        QAction* text = h.frame->action(CommandId::InsertText);
        text->trigger();
        QCOMPARE(h.frame->view().insertKind(), std::optional(ElementKind::Chars));
        QVERIFY(text->isChecked());
        text->trigger();  // the same command again leaves insert mode
        QVERIFY(!h.frame->view().insertKind());
        QVERIFY(!text->isChecked());

        const Bytes start = h.ProjectBytes();
        h.frame->action(CommandId::InsertLight)->trigger();
        // The preview rect is snapped and kept inside the canvas: (424, 140) gives 395..431 by
        // 107..143, so it is 36 pixels square.
        QTest::mouseMove(&Canvas(h), P(424, 140));  // snapped and kept inside
        QCOMPARE(h.frame->view().insertRect(), (Rect{395, 107, 431, 143}));
        QTest::mouseMove(&Canvas(h), P(20, 30));
        QCOMPARE(h.frame->view().insertRect(), (Rect{18, 27, 54, 63}));
        // The click places a light at left 18 with x = PixelsToDots(18). Insert mode ends, the new
        // element is selected, and one modifying undo step is recorded.
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(20, 30));
        const auto& list = h.project().CurrentScreen()->elements;
        QCOMPARE(list.size(), std::size_t{1});
        QCOMPARE(list.front()->Kind(), ElementKind::Light);
        QCOMPARE(list.front()->rect.left, 18);
        QCOMPARE(list.front()->x, PixelsToDots(18));
        QVERIFY(!h.frame->view().insertKind());
        QCOMPARE(h.frame->view().selectedElement(), 0);
        QCOMPARE(h.doc().undoStack().count(), 1);
        QVERIFY(h.doc().IsModified());
        h.frame->action(CommandId::Undo)->trigger();
        // Undo restores the starting bytes and clears the selection.
        QCOMPARE(h.ProjectBytes(), start);
        QCOMPARE(h.frame->view().selectedElement(), -1);
    }

    void deleteRemovesTheSelectedElementAndUndoBringsItBack() {
        FrameHarness h;
        NewProject(h);
        AddLight(h, 0, 0);
        AddLight(h, 40, 0);
        // (100, 10) hits the light at dot 40, which is selected and raised. The bytes are read
        // after this so they include the new order.
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(100, 10));
        const Bytes selected = h.ProjectBytes();
        QTest::keyClick(&Canvas(h), Qt::Key_Delete);
        QCOMPARE(h.project().CurrentScreen()->elements.size(), std::size_t{1});
        QCOMPARE(h.frame->view().selectedElement(), -1);
        QVERIFY(!h.frame->action(CommandId::DeleteElement)->isEnabled());
        // Undo restores both the bytes and selection 0, so DeleteElement works again through its
        // action.
        h.frame->action(CommandId::Undo)->trigger();
        QCOMPARE(h.ProjectBytes(), selected);
        QCOMPARE(h.frame->view().selectedElement(), 0);
        h.frame->action(CommandId::DeleteElement)->trigger();
        QCOMPARE(h.project().CurrentScreen()->elements.size(), std::size_t{1});
    }

    void arrowKeysMoveTheSelectionAndTabCyclesIt() {
        FrameHarness h;
        NewProject(h);
        AddLight(h, 2, 8);
        AddLight(h, 60, 8);
        const Bytes start = h.ProjectBytes();
        const auto list = [&]() -> auto& { return h.project().CurrentScreen()->elements; };
        QWidget& keys = Canvas(h);  // a press on the canvas gives it the focus
        QTest::keyClick(&keys, Qt::Key_Right);
        // The canvas has the focus, but with nothing selected the arrow moves nothing.
        QCOMPARE(list().front()->x, 2);  // nothing selected: nothing moves
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(10, 20));
        // The click only selects, so no undo step is recorded.
        QCOMPARE(h.doc().undoStack().count(), 0);
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int x, y, steps;
        } presses[] = {
            // Moves of one element in a row are one step.
            {Qt::Key_Right, {}, 6, 8, 1},
            {Qt::Key_Down, {}, 6, 12, 1},
            {Qt::Key_Up, Qt::ShiftModifier, 6, 11, 1},
            {Qt::Key_Left, {}, 2, 11, 1},
            {Qt::Key_Left, {}, 0, 11, 1},
            {Qt::Key_Left, {}, 0, 11, 1},  // at the edge: no step
        };
        // A plain arrow moves 4 dots and Shift+arrow moves 1; Left from 2 stops at 0 and then does
        // nothing. Each time rect.left must equal DotsToPixels(x), and the moves stay one undo
        // step.
        for (const auto& p : presses) {
            QTest::keyClick(&keys, p.key, p.modifiers);
            QCOMPARE(list().front()->x, p.x);
            QCOMPARE(list().front()->y, p.y);
            QCOMPARE(list().front()->rect.left, DotsToPixels(p.x));
            QCOMPARE(h.doc().undoStack().count(), p.steps);
        }
        // Tab selects the other light, which moves to the head; Backtab brings the first back.
        // Neither adds a step.
        QTest::keyClick(&keys, Qt::Key_Tab);
        QCOMPARE(list().front()->x, 60);
        QCOMPARE(h.frame->view().selectedElement(), 0);
        QTest::keyClick(&keys, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(list().front()->x, 0);
        QCOMPARE(h.doc().undoStack().count(), 1);  // selecting is not an edit
        while (h.doc().undoStack().canUndo()) h.frame->action(CommandId::Undo)->trigger();
        // Undoing every step must give back the starting bytes.
        QCOMPARE(h.ProjectBytes(), start);
    }

    void protocolChangePullsElementsInside() {
        FrameHarness h;
        NewProject(h);
        CBase& light = AddLight(h, 176, 48);  // right edge at 432
        // Protocol 45 is chosen with the project's current comm settings.
        PlcChoice choice{45, h.project().comm};
        h.plc.answer = choice;
        h.frame->ChoosePlc();
        // The canvas narrows to 288 pixels, so the light's right edge is pulled from 432 to 288
        // with its width of 36 kept, giving x = PixelsToDots(252). The canvas widget adds kMargin
        // on each side.
        QCOMPARE(light.rect.right, 288);
        QCOMPARE(light.rect.right - light.rect.left, 36);
        QCOMPARE(light.x, PixelsToDots(252));
        QCOMPARE(Canvas(h).width(), 288 + 2 * ui::CCanvasArea::kMargin);
    }

    // The main window with one screen holding every kind, placed through the insert commands,
    // left under the build folder for a person to look at.
    void pictureOfTheWindowWithEveryKind() {
        FrameHarness h;
        NewProject(h);
        const struct {
            CommandId command;
            QPoint at;
        } inserts[] = {
            {CommandId::InsertText, {1, 1}},          {CommandId::InsertRegister, {120, 0}},
            {CommandId::InsertDynamic, {230, 0}},     {CommandId::InsertLight, {0, 45}},
            {CommandId::InsertFunctionKey, {45, 45}}, {CommandId::InsertBar, {90, 36}},
            {CommandId::InsertTrend, {135, 36}},      {CommandId::InsertPicture, {370, 90}},
        };
        // The picture: a light frame with a dark diagonal, 24 x 16 pixels.
        QImage bitmap(24, 16, QImage::Format_RGB888);
        bitmap.fill(Qt::black);
        for (int x = 0; x < 24; ++x) {
            // On black, the top and bottom rows are white, plus a white diagonal at y = x * 15 /
            // 23: x 12 gives y 7, and x 23 gives y 15.
            bitmap.setPixel(x, 0, qRgb(255, 255, 255));
            bitmap.setPixel(x, 15, qRgb(255, 255, 255));
            bitmap.setPixel(x, x * 15 / 23, qRgb(255, 255, 255));
        }
        const std::string picture = h.Path("picture.bmp");
        QVERIFY(bitmap.save(QString::fromStdString(picture)));
        // The file is added to h.files.pictures before the picture insert runs.
        h.files.pictures.push_back(picture);
        for (const auto& insert : inserts) {
            // Each insert triggers its command, moves the mouse to preview, then clicks to place.
            // This gives eight elements and eight undo steps.
            h.frame->action(insert.command)->trigger();
            QTest::mouseMove(&Canvas(h), P(insert.at.x(), insert.at.y()));
            QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(insert.at.x(), insert.at.y()));
        }
        QCOMPARE(h.project().CurrentScreen()->elements.size(), std::size_t{8});
        // The text went where it was placed (QTest takes the point (0, 0) for the widget's centre).
        QCOMPARE(h.project().CurrentScreen()->elements.back()->rect.left, 0);
        QCOMPARE(h.doc().undoStack().count(), 8);
        // The picture goes into the build tree's "pictures" folder, and its path is logged.
        QDir().mkpath(QBinary("pictures"));
        const QString path = QBinary("pictures/main_window_every_kind.png");
        QVERIFY(h.frame->grab().save(path));
        qInfo("main window with every element kind: %s", qPrintable(path));
    }

    void screenListClickShowsThatScreen() {
        FrameHarness h;
        // A written project with three screens is opened.
        QVERIFY(h.frame->OpenFile(h.WriteProjectFile("s.wsw", 3, 3)));
        QTreeWidget& list = h.frame->view().screenList();
        QCOMPARE(list.topLevelItemCount(), 3);
        QCOMPARE(list.headerItem()->text(0), QStringLiteral("画面"));
        // The screen list shows numbers with a leading space, e.g. " 2" for the second row.
        QCOMPARE(list.topLevelItem(1)->text(0), QStringLiteral(" 2"));
        const QRect row = list.visualItemRect(list.topLevelItem(2));
        // A click at the centre of the third row makes screen index 2 current.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(int(h.project().currentScreenIndex), 2);
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN supplies main() and runs each private slot.
QTEST_MAIN(kelvo::ui_test::CanvasEditTest)
#include "canvas_edit_test.moc"
