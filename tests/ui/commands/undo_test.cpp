/*
 * Checks the document's undo stack at byte level. Snapshot commands recorded with whole-project,
 * screen and element scopes must undo and redo to the exact serialized bytes, and the stack's
 * clean point drives both the document's modified flag and the window's. PLC selection must be one
 * step that also lays out the canvas again. Commands with one merge id collapse, and opening or
 * creating a project empties the stack. The helpers open a saved project with one element and push
 * recorded commands through the document.
 */
#include <QAction>
#include <QTest>

#include "elements/element_registry.h"
#include "frame_harness.h"
#include "ui/app/dorva_view.h"
#include "ui/canvas/canvas_area.h"
#include "ui/commands/snapshot_command.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using kelvo::CommandId;
using ui::CSnapshotCommand;
using ui::MergeId;

// Undo and redo return the project to the exact bytes it had; the clean state is the modified flag.
class UndoTest : public QObject {
    Q_OBJECT
private:
    // An open project with one element on screen 2.
    static void OpenWithElement(FrameHarness& h) {
        QVERIFY(h.frame->OpenFile(h.WriteProjectFile("u.wsw", 3, 2)));
        auto text = CreateElement("CChars", 3);
        text->x = 10;
        h.project().screens[1]->elements.push_back(std::move(text));
        // Saved after the element is added, so the state reached by undoing every step counts as
        // unmodified.
        QVERIFY(h.doc().SaveTo(h.Path("u.wsw")));
    }

    static void Push(FrameHarness& h, std::unique_ptr<ui::RecordScope> scope,
                     const std::function<void(CProject&)>& change, MergeId merge = MergeId::None) {
        // Record is given the scope, the undo text and the change; a null command fails the test,
        // and the document's Push takes the released pointer.
        auto command = CSnapshotCommand::Record(h.doc(), std::move(scope), QStringLiteral("编辑"), change, merge);
        QVERIFY(command);
        h.doc().Push(command.release());
    }

private slots:
    void everyScopeRoundTripsByteForByte() {
        FrameHarness h;
        OpenWithElement(h);
        std::vector<Bytes> states{h.ProjectBytes()};
        h.MakeModified();  // the PLC selection: the whole project
        states.push_back(h.ProjectBytes());
        Push(h, ui::ScreenScope(*h.project().screens[1]), [](CProject& p) { p.screens[1]->description = "\xB1\xC3"; });
        states.push_back(h.ProjectBytes());
        Push(h, ui::ElementScope(*h.project().screens[1]->elements[0]),
             [](CProject& p) { p.screens[1]->elements[0]->x = 40; });
        states.push_back(h.ProjectBytes());
        QCOMPARE(h.frame->action(CommandId::Undo)->text(), QStringLiteral("撤销(&U) 编辑"));

        // Walks back one step at a time: with four states, the undos compare against states[2],
        // states[1], then states[0].
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            h.doc().undoStack().undo();
            QCOMPARE(h.ProjectBytes(), states[i - 1]);
        }
        QVERIFY(!h.doc().IsModified());
        QVERIFY(!h.frame->isWindowModified());
        for (std::size_t i = 1; i < states.size(); ++i) {
            h.doc().undoStack().redo();
            QCOMPARE(h.ProjectBytes(), states[i]);
        }
        QVERIFY(h.frame->isWindowModified());
        // Saving moves the clean point to the fully redone state, so a single undo from there
        // makes the document modified again.
        QVERIFY(h.frame->Save());
        QVERIFY(!h.frame->isWindowModified());
        h.doc().undoStack().undo();
        QVERIFY(h.doc().IsModified());
    }

    void plcSelectionIsOneStepAndLaysOutTheCanvas() {
        FrameHarness h;
        h.plc.answer = PlcChoice{3, {}};
        h.frame->NewProject();
        const Bytes before = h.ProjectBytes();
        QCOMPARE(h.doc().undoStack().count(), 0);
        PlcChoice choice{45, h.project().comm};
        choice.comm.baudIndex = 0;
        h.plc.answer = choice;
        // The scripted answer moves the project from protocol 3 to 45 with baud index 0, and this
        // must be recorded as one step.
        h.frame->ChoosePlc();
        QCOMPARE(h.doc().undoStack().count(), 1);
        QCOMPARE(int(h.project().protocol), 45);
        QCOMPARE(h.frame->view().canvasArea().canvas().width, CanvasSize::ForProtocol(45).width);
        h.frame->action(CommandId::Undo)->trigger();
        QCOMPARE(h.ProjectBytes(), before);
        QCOMPARE(h.frame->view().canvasArea().canvas().width, CanvasSize::ForProtocol(3).width);
        // Confirming without a change adds no step.
        h.plc.answer.reset();
        // With no scripted answer the selection yields nothing to record; index 0 shows there was
        // no push, which would have dropped the undone step and moved the index to 1.
        h.frame->ChoosePlc();
        QCOMPARE(h.doc().undoStack().index(), 0);
    }

    void repeatedEditsOfOneFieldMerge() {
        FrameHarness h;
        OpenWithElement(h);
        const Bytes before = h.ProjectBytes();
        for (int x : {11, 12, 13}) {
            Push(
                h, ui::ElementScope(*h.project().screens[1]->elements[0]),
                [x](CProject& p) { p.screens[1]->elements[0]->x = x; }, MergeId::ElementPosition);
        }
        // Same merge id but a screen scope: the three x edits merge into one step, and this edit
        // stays separate, which gives the count of 2.
        Push(
            h, ui::ScreenScope(*h.project().screens[1]), [](CProject& p) { p.screens[1]->upTarget = 9; },
            MergeId::ElementPosition);
        QCOMPARE(h.doc().undoStack().count(), 2);
        h.doc().undoStack().undo();
        h.doc().undoStack().undo();
        QCOMPARE(h.ProjectBytes(), before);
    }

    void newAndOpenClearTheStack() {
        FrameHarness h;
        OpenWithElement(h);
        h.MakeModified();
        // Answers the unsaved-changes prompt that MakeModified causes, so the open goes ahead and
        // the stack starts empty.
        h.prompter.QueueAnswer(Answer::No);
        QVERIFY(h.frame->OpenFile(h.Path("u.wsw")));
        QCOMPARE(h.doc().undoStack().count(), 0);
        QVERIFY(!h.frame->action(CommandId::Undo)->isEnabled());
        h.MakeModified();
        h.prompter.QueueAnswer(Answer::No);
        h.frame->NewProject();
        QCOMPARE(h.doc().undoStack().count(), 0);
        QVERIFY(!h.doc().IsModified());
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::UndoTest)
#include "undo_test.moc"
