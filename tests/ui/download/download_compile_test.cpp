/*
 * Calls CompileForDownload directly on the harness document. Corrections the image build makes are
 * applied to the document as one undo command that marks it modified. A project that needs none
 * leaves the undo stack empty and its bytes unchanged.
 */
#include <QTest>

#include "frame_harness.h"
#include "image/image_test_support.h"
#include "ui/download/download_compile.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// Compiling for a download in the editor: the build's corrections are one undo step.
class DownloadCompileTest : public QObject {
    Q_OBJECT
private slots:
    void correctionsAreOneUndoStepThatMarksTheProjectModified() {
        FrameHarness h;
        auto project = image_test::NewProject(3);
        CRegister& reg = image_test::AddRegister(*project->screens[0], 0, 0);
        // With limits on, an upper bound of 0 below a lower bound of 10 is inconsistent. The build
        // corrects the upper bound to 11 and keeps the lower bound.
        reg.limitsOn = 1;
        reg.inputUpper = 0;
        reg.inputLower = 10;
        project->panel.initialScreen = 9;  // no such screen
        // The empty path loads the project untitled, and `before` is taken only after this, so the
        // replacement itself is not part of the comparison.
        h.doc().Replace(std::move(project), "");
        const Bytes before = h.ProjectBytes();

        image_test::TestInputs in;
        h.prompter.QueueAnswer(Answer::Cancel);  // download despite the raw-data question
        const ImageBuildResult r = ui::CompileForDownload(h.doc(), in.Inputs(), h.prompter);
        QVERIFY(r.built());
        // The two fix-ups are the register's limits and the initial screen.
        QCOMPARE(r.fixUps.size(), std::size_t{2});
        const auto& fixed = dynamic_cast<const CRegister&>(*h.project().screens[0]->elements[0]);
        QCOMPARE(fixed.inputUpper, 11);
        QCOMPARE(fixed.inputLower, 10);
        // The missing initial screen 9 becomes screen 1.
        QCOMPARE(int(h.project().panel.initialScreen), 1);
        QCOMPARE(h.doc().undoStack().count(), 1);
        QVERIFY(h.doc().IsModified());

        // One undo reverts both corrections and returns the stack to its clean state, which also
        // clears the modified mark.
        h.doc().undoStack().undo();
        QCOMPARE(h.ProjectBytes(), before);
        QVERIFY(!h.doc().IsModified());
    }

    void aProjectWithNothingToCorrectStaysClean() {
        FrameHarness h;
        h.doc().Replace(image_test::NewProject(3), "");
        const Bytes before = h.ProjectBytes();
        image_test::TestInputs in;
        const ImageBuildResult r = ui::CompileForDownload(h.doc(), in.Inputs(), h.prompter);
        QVERIFY(r.built());
        QVERIFY(r.fixUps.empty());
        QCOMPARE(h.doc().undoStack().count(), 0);
        QCOMPARE(h.ProjectBytes(), before);
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN supplies main(); the moc include builds the Q_OBJECT class defined in this file.
QTEST_MAIN(kelvo::ui_test::DownloadCompileTest)
#include "download_compile_test.moc"
