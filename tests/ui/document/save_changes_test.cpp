/*
 * Checks how the main frame's save-changes question gates NewProject, OpenProject and closing the
 * window. The Modified fixture opens a.wsw with two screens, modifies it and records the modified
 * bytes. Each test can then tell from a.wsw on disk whether Yes saved, and from the open document
 * whether the step went ahead. Answers are queued on the recording prompter before the call that
 * asks.
 */
#include <QTest>

#include "frame_harness.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// The save-changes prompt's three answers on new project, open and window close.
class SaveChangesTest : public QObject {
    Q_OBJECT
private:
    // An open, modified project "a.wsw" and a second file "b.wsw" with three screens.
    struct Modified {
        Modified() {
            a = h.WriteProjectFile("a.wsw", 3, 2);
            b = h.WriteProjectFile("b.wsw", 3, 3);
            // QVERIFY here only returns from the constructor, so a failed open leaves a half-built
            // fixture and a test failure already recorded.
            QVERIFY(h.frame->OpenFile(a));
            h.MakeModified();
            QVERIFY(h.doc().IsModified());
            QVERIFY(h.frame->isWindowModified());
            modifiedBytes = h.ProjectBytes();
            // The prompter and the plc call counter are reset so each test sees only its own
            // prompts and calls.
            h.prompter = {};
            h.plc.calls = 0;
        }
        FrameHarness h;
        std::string a, b;
        Bytes modifiedBytes;
    };

private slots:
    void onNewProject() {
        {
            Modified m;
            m.h.prompter.QueueAnswer(Answer::Cancel);
            m.h.frame->NewProject();
            // Cancel stops NewProject before any call reaches `h.plc`, and the modified project
            // stays as it was.
            QCOMPARE(m.h.plc.calls, 0);
            QCOMPARE(m.h.ProjectBytes(), m.modifiedBytes);
            // The question names the file by its base name.
            QCOMPARE(m.h.prompter.Texts(), (std::vector<std::string>{"是否保存对 a.wsw 的更改?"}));
        }
        {
            Modified m;
            m.h.prompter.QueueAnswer(Answer::No);
            m.h.frame->NewProject();
            // No discards the changes: the new project has one screen, no path and no modified
            // mark, and a.wsw on disk still holds its unmodified content.
            QCOMPARE(m.h.project().screens.size(), 1u);
            QCOMPARE(m.h.doc().path(), std::string());
            QVERIFY(!m.h.frame->isWindowModified());
            QVERIFY(m.h.dir.Read("a.wsw") != m.modifiedBytes);
        }
        {
            Modified m;
            m.h.prompter.QueueAnswer(Answer::Yes);
            m.h.frame->NewProject();
            // Yes writes the modified bytes to a.wsw before the new project replaces the document.
            QCOMPARE(m.h.dir.Read("a.wsw"), m.modifiedBytes);
            QCOMPARE(m.h.project().screens.size(), 1u);
        }
    }

    void onOpen() {
        // Each answer gets a fresh fixture, so one answer's save cannot affect the next.
        for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
            Modified m;
            m.h.files.opens.push_back(m.b);
            m.h.prompter.QueueAnswer(answer);
            m.h.frame->OpenProject();
            // Yes and No both go on to open b.wsw. Only Cancel keeps a.wsw with its two screens.
            const bool opened = answer != Answer::Cancel;
            QCOMPARE(m.h.doc().path(), opened ? m.b : m.a);
            QCOMPARE(m.h.project().screens.size(), opened ? 3u : 2u);
            // a.wsw matches the modified bytes only when Yes saved it.
            QCOMPARE(m.h.dir.Read("a.wsw") == m.modifiedBytes, answer == Answer::Yes);
        }
    }

    void onClose() {
        for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
            Modified m;
            m.h.frame->show();
            m.h.prompter.QueueAnswer(answer);
            // close() returns false when the close is refused, which keeps the window visible.
            QCOMPARE(m.h.frame->close(), answer != Answer::Cancel);
            QCOMPARE(m.h.frame->isVisible(), answer == Answer::Cancel);
            QCOMPARE(m.h.dir.Read("a.wsw") == m.modifiedBytes, answer == Answer::Yes);
        }
    }

    // Yes on an untitled project asks for a name; cancelling that dialog cancels the step.
    void untitledYesAsksForAName() {
        FrameHarness h;
        h.frame->NewProject();
        h.MakeModified();
        h.prompter.QueueAnswer(Answer::Yes);
        h.frame->show();
        // No save path is queued, so the name dialog yields nothing and the close is refused even
        // though the answer was Yes.
        QVERIFY(!h.frame->close());
        h.files.saves.push_back(h.Path("named"));
        // The second close asks again and gets a name this time; the saved path gains .wsw.
        h.prompter.QueueAnswer(Answer::Yes);
        QVERIFY(h.frame->close());
        QCOMPARE(h.doc().path(), h.Path("named.wsw"));
        QVERIFY(std::filesystem::exists(h.dir / "named.wsw"));
    }

    void saveFailureKeepsTheDocumentModified() {
        FrameHarness h;
        h.frame->NewProject();
        h.MakeModified();
        // The folder does not exist, so the write fails.
        h.files.saves.push_back(h.Path("missing-folder/x.wsw"));
        QVERIFY(!h.frame->SaveAs());
        // A failed save leaves the document modified and untitled, and reports the failure as an
        // error.
        QVERIFY(h.doc().IsModified());
        QCOMPARE(h.doc().path(), std::string());
        QCOMPARE(h.prompter.prompts().back().icon, MessageIcon::Error);
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN supplies main(); the moc include builds the Q_OBJECT class defined in this file.
QTEST_MAIN(kelvo::ui_test::SaveChangesTest)
#include "save_changes_test.moc"
