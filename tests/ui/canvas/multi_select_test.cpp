// Several elements at once: Ctrl+click and the rubber band select without an undo step; drag,
// arrows, delete, cut, paste, align and spacing act on the group as exactly one step, and undo
// brings every element and the selection back.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "canvas/canvas_harness.h"
#include "ui/app/main_frame.h"

namespace kelvo::ui_test {

using kelvo::CommandId;

namespace {

std::vector<CBase*> Group(FrameHarness& h) { return h.doc().session().SelectedGroup(); }
QWidget& Keys(FrameHarness& h) { return h.frame->view().canvasArea(); }
void Trigger(FrameHarness& h, CommandId id) { h.frame->action(id)->trigger(); }

// The middle of the light at dot (x, y), in canvas widget points at the original zoom.
QPoint On(int x, int y) { return P(DotsToPixels(x) + 18, DotsToPixels(y) + 18); }

void CtrlClick(FrameHarness& h, QPoint at) { QTest::mouseClick(&Canvas(h), Qt::LeftButton, Qt::ControlModifier, at); }

// A band dragged from `from` to `to` on the canvas.
void Band(FrameHarness& h, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    QWidget& canvas = Canvas(h);
    QTest::mousePress(&canvas, Qt::LeftButton, modifiers, from);
    QMouseEvent move(QEvent::MouseMove, to, canvas.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(&canvas, &move);
    QTest::mouseRelease(&canvas, Qt::LeftButton, modifiers, to);
}

// A drag of whatever is under `from` by (dx, dy) widget pixels, in small moves.
void Drag(FrameHarness& h, QPoint from, int dx, int dy) {
    QWidget& canvas = Canvas(h);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) {
        const QPoint at = from + QPoint(dx * i / 4, dy * i / 4);
        QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&canvas, &move);
    }
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, from + QPoint(dx, dy));
}

// Three lights, the first two in a row and the third lower and to the right; all selected by a
// band, the head on top.
struct ThreeLights {
    explicit ThreeLights(FrameHarness& h) : a(AddLight(h, 8, 4)), b(AddLight(h, 40, 8)), c(AddLight(h, 100, 28)) {
        h.doc().session().Select(nullptr);
        Band(h, P(0, 0), P(DotsToPixels(130), DotsToPixels(50)));
    }
    CBase& a;
    CBase& b;
    CBase& c;
};

}  // namespace

class MultiSelectTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    void ctrlClickAndBandSelectWithoutAStep() {
        FrameHarness h;
        NewProject(h);
        CBase& a = AddLight(h, 0, 0);
        CBase& b = AddLight(h, 40, 0);
        CBase& c = AddLight(h, 80, 20);
        QVERIFY(h.doc().SaveTo(h.Path("s.wsw")));
        const Bytes saved = h.ProjectBytes();

        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, On(0, 0));
        CtrlClick(h, On(80, 20));
        QCOMPARE(Group(h), (std::vector<CBase*>{&c, &a}));  // the last clicked is the head
        QCOMPARE(h.project().CurrentScreen()->elements.front().get(), &c);
        QCOMPARE(h.frame->selectionPane().text().left(8), QStringLiteral("已选 2 个部件"));
        CtrlClick(h, On(40, 0));
        QCOMPARE(Group(h), (std::vector<CBase*>{&b, &a, &c}));
        CtrlClick(h, On(40, 0));  // off again: the one selected before it is the head
        QCOMPARE(Group(h), (std::vector<CBase*>{&c, &a}));
        QVERIFY(h.frame->action(CommandId::AlignLeft)->isEnabled());
        QVERIFY(!h.frame->action(CommandId::SpaceHorizontally)->isEnabled());

        // A band on empty canvas takes what it wholly encloses; Ctrl adds to what is selected.
        Band(h, P(0, 0) - QPoint(2, 2), P(DotsToPixels(60), DotsToPixels(18)));
        QCOMPARE(Group(h).size(), std::size_t{2});
        QVERIFY(h.doc().session().IsSelected(&a) && h.doc().session().IsSelected(&b));
        Band(h, P(DotsToPixels(70), DotsToPixels(18)), P(DotsToPixels(120), DotsToPixels(50)), Qt::ControlModifier);
        QCOMPARE(Group(h).size(), std::size_t{3});
        QVERIFY(h.frame->action(CommandId::SpaceHorizontally)->isEnabled());
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, P(300, 120));  // empty canvas: nothing
        QVERIFY(Group(h).empty());

        QCOMPARE(h.doc().undoStack().count(), 0);
        QVERIFY(!h.doc().IsModified());
        QVERIFY(!h.frame->isWindowModified());
        // Only the order changed (the next save keeps it); every element is where it was.
        QCOMPARE(h.ProjectBytes().size(), saved.size());
    }

    // Ctrl+A takes every element of the screen, keeps the head and the screen's order, and is no
    // step; on an empty screen it is disabled.
    void selectAllKeepsTheOrderWithoutAStep() {
        FrameHarness h;
        NewProject(h);
        QVERIFY(!h.frame->action(CommandId::SelectAll)->isEnabled());
        CBase& a = AddLight(h, 0, 0);
        CBase& b = AddLight(h, 40, 0);
        CBase& c = AddLight(h, 80, 20);
        QVERIFY(h.doc().SaveTo(h.Path("s.wsw")));
        const Bytes saved = h.ProjectBytes();
        h.doc().session().Select(nullptr);
        const std::vector<CBase*> order = [&] {
            std::vector<CBase*> list;
            for (const auto& e : h.project().CurrentScreen()->elements) list.push_back(e.get());
            return list;
        }();
        QTest::keyClick(&Keys(h), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Group(h), order);  // the screen's first is the head
        QTest::mouseClick(&Canvas(h), Qt::LeftButton, {}, On(40, 0));
        Trigger(h, CommandId::SelectAll);
        QCOMPARE(Group(h).front(), &b);
        QCOMPARE(Group(h).size(), std::size_t{3});
        QVERIFY(h.doc().session().IsSelected(&a) && h.doc().session().IsSelected(&c));
        QCOMPARE(h.doc().undoStack().count(), 0);
        QVERIFY(!h.doc().IsModified());
        QCOMPARE(h.ProjectBytes().size(), saved.size());
    }

    // Each group action is exactly one undo step; undo brings back every element's bytes and the
    // selection, redo the bytes after.
    void eachGroupActionIsOneStep_data() {
        QTest::addColumn<int>("action");
        const char* names[] = {"drag",        "arrows",    "delete",       "cut",          "paste",     "align left",
                               "align right", "align top", "align bottom", "space across", "space down"};
        for (int i = 0; i < int(std::size(names)); ++i) QTest::newRow(names[i]) << i;
    }
    void eachGroupActionIsOneStep() {
        QFETCH(int, action);
        FrameHarness h;
        NewProject(h);
        ThreeLights lights(h);
        QCOMPARE(Group(h).size(), std::size_t{3});
        const std::vector<CBase*> selected = Group(h);
        if (action == 4) Trigger(h, CommandId::Copy);
        const Bytes before = h.ProjectBytes();
        switch (action) {
            case 0: Drag(h, On(lights.a.x, lights.a.y), 20, 10); break;  // on the head: no new order
            case 1:
                for (int i = 0; i < 3; ++i) QTest::keyClick(&Keys(h), Qt::Key_Right);
                QTest::keyClick(&Keys(h), Qt::Key_Down, Qt::ShiftModifier);
                break;
            case 2: QTest::keyClick(&Keys(h), Qt::Key_Delete); break;
            case 3: Trigger(h, CommandId::Cut); break;
            case 4: Trigger(h, CommandId::Paste); break;
            case 5: Trigger(h, CommandId::AlignLeft); break;
            case 6: Trigger(h, CommandId::AlignRight); break;
            case 7: Trigger(h, CommandId::AlignTop); break;
            case 8: Trigger(h, CommandId::AlignBottom); break;
            case 9: Trigger(h, CommandId::SpaceHorizontally); break;
            case 10: Trigger(h, CommandId::SpaceVertically); break;
        }
        const Bytes after = h.ProjectBytes();
        QVERIFY(after != before);
        QCOMPARE(h.doc().undoStack().count(), 1);
        QVERIFY(h.doc().IsModified());
        if (action == 4) {  // the pasted elements are selected, the first of them on top
            QCOMPARE(Group(h).size(), std::size_t{3});
            QCOMPARE(h.project().CurrentScreen()->elements.size(), std::size_t{6});
            QVERIFY(!h.doc().session().IsSelected(&lights.a));
        }
        Trigger(h, CommandId::Undo);
        QCOMPARE(h.ProjectBytes(), before);
        QCOMPARE(Group(h), selected);
        Trigger(h, CommandId::Redo);
        QCOMPARE(h.ProjectBytes(), after);
        Trigger(h, CommandId::Undo);
        QCOMPARE(h.ProjectBytes(), before);
    }

    // The group stops at the edge as one piece at any zoom, and a drag at 4 pixels a dot moves it
    // by whole grid steps.
    void groupKeepsItsShapeAtTheEdge() {
        FrameHarness h;
        NewProject(h);
        ThreeLights lights(h);
        for (int i = 0; i < 30; ++i) QTest::keyClick(&Keys(h), Qt::Key_Right);
        QCOMPARE(lights.c.x, 176);  // the rightmost meets the edge
        QCOMPARE(lights.a.x, 176 - 92);
        QCOMPARE(lights.b.x - lights.a.x, 32);
        QCOMPARE(h.doc().undoStack().count(), 1);  // presses in a row: one step

        ui::CCanvasArea& canvas = h.frame->view().canvasArea();
        canvas.SetZoom(ui::CanvasZoom::Whole(4));
        const QPoint from = canvas.WidgetRect(lights.a.rect).center();
        QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
        const QPoint to = from + QPoint(-4 * 9, 4 * 5);  // 9 dots left, 5 down
        QMouseEvent move(QEvent::MouseMove, to, canvas.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&canvas, &move);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
        QCOMPARE(lights.a.x, 176 - 92 - 8);
        QCOMPARE(lights.a.y, 4 + 4);
        QCOMPARE(lights.c.x - lights.a.x, 92);
        QCOMPARE(h.doc().undoStack().count(), 1);  // a drag of the same group folds in too
    }

    // Escape in the middle of a group drag puts every element back and leaves no step; Escape
    // during a band drops it and selects nothing new.
    void escapeCancelsAGroupDragAndABand() {
        FrameHarness h;
        NewProject(h);
        ThreeLights lights(h);
        const Bytes before = h.ProjectBytes();
        QWidget& canvas = Canvas(h);
        const QPoint from = On(lights.a.x, lights.a.y);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
        const QPoint to = from + QPoint(40, 20);
        QMouseEvent move(QEvent::MouseMove, to, canvas.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&canvas, &move);
        QVERIFY(h.ProjectBytes() != before);
        QTest::keyClick(&canvas, Qt::Key_Escape);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
        QCOMPARE(h.ProjectBytes(), before);
        QCOMPARE(h.doc().undoStack().count(), 0);
        QCOMPARE(Group(h).size(), std::size_t{3});

        QTest::mousePress(&canvas, Qt::LeftButton, Qt::ControlModifier, P(300, 120));
        QMouseEvent sweep(QEvent::MouseMove, P(0, 0), canvas.mapToGlobal(P(0, 0)), Qt::NoButton, Qt::LeftButton,
                          Qt::ControlModifier);
        QApplication::sendEvent(&canvas, &sweep);
        QVERIFY(h.frame->view().BandRect().has_value());
        QTest::keyClick(&canvas, Qt::Key_Escape);
        QVERIFY(!h.frame->view().BandRect().has_value());
        QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::ControlModifier, P(0, 0));
        QCOMPARE(Group(h).size(), std::size_t{3});
        QCOMPARE(h.doc().undoStack().count(), 0);
    }

    // Copy and paste of a group into a project of another protocol: each element's area is mapped
    // and every fallback named in the status bar.
    void pastedGroupAcrossProtocolsNotesEachElement() {
        FrameHarness h;
        NewProject(h);
        CBase& reg = AddLight(h, 0, 0);
        reg.area = 1;  // "1x"
        AddLight(h, 40, 0).area = 1;
        h.doc().session().Select(nullptr);
        Band(h, P(DotsToPixels(60), DotsToPixels(20)), P(0, 0) - QPoint(2, 2));  // up and left
        QCOMPARE(Group(h).size(), std::size_t{2});
        Trigger(h, CommandId::Copy);
        h.prompter.QueueAnswer(Answer::No);
        h.plc.answer = PlcChoice{4, {}};
        h.frame->NewProject();
        h.plc.answer.reset();
        Trigger(h, CommandId::Paste);
        QCOMPARE(h.project().CurrentScreen()->elements.size(), std::size_t{2});
        QCOMPARE(Group(h).size(), std::size_t{2});
        QCOMPARE(h.doc().undoStack().count(), 1);
        const QString note = QStringLiteral("粘贴的指示灯的区域“1x”在协议4中没有，已改用“M”");
        QCOMPARE(h.frame->statusBar()->currentMessage(), note + QStringLiteral("；") + note);
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::MultiSelectTest)
#include "multi_select_test.moc"
