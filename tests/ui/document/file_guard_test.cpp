/*
 * Tests three guards around a project file through FrameHarness: the replace question in save as,
 * the lock that a second editor meets, and the check for writes by other programs. The harness's
 * files.saves queues the paths that the save-as dialog returns, and its prompter queues answers.
 * The prompter also records each question's text and default answer. Locks are checked both
 * through the frame and directly through CProjectLock and QLockFile, including a stale lock left
 * by a forked child.
 */
#include <sys/wait.h>
#include <unistd.h>
#include <QTest>
#include <QUndoStack>
#include <filesystem>

#include <QLockFile>

#include "app/document_rules.h"
#include "frame_harness.h"
#include "ui/document/project_lock.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using ui::CProjectLock;

// What guards a project file: save as onto an existing name, the lock that a second editor
// meets, and writes by another program to the open file.
class FileGuardTest : public QObject {
    Q_OBJECT
private:
    // The lock question is checked by the parts it must contain, since its full text depends on
    // the user and host.
    static bool Contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

private slots:
    // The dialog checked "b"; ".wsw" makes it "b.wsw", which exists: asked, default No.
    void saveAsOntoAnExistingNameWithoutExtensionAsks() {
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            FrameHarness h;
            const std::string existing = h.WriteProjectFile("b.wsw", 3, 3);
            const Bytes before = h.dir.Read("b.wsw");
            h.frame->NewProject();
            h.MakeModified();
            // The prompter is reset after setup so that only the save-as question is counted.
            h.prompter = {};
            // The save dialog returns "b" without an extension; the frame adds ".wsw", which makes
            // it the existing file.
            h.files.saves.push_back(h.Path("b"));
            h.prompter.QueueAnswer(answer);
            QCOMPARE(h.frame->SaveAs(), answer == Answer::Yes);
            QCOMPARE(h.prompter.prompts().size(), 1u);
            QCOMPARE(h.prompter.prompts()[0].text, DocumentRules::ReplaceQuestion(existing));
            QCOMPARE(h.prompter.prompts()[0].defaultAnswer, std::optional<Answer>(Answer::No));
            // No leaves the file's bytes untouched and the document untitled and modified; Yes
            // overwrites the file, takes its path and clears the modified state.
            QCOMPARE(h.dir.Read("b.wsw") == before, answer == Answer::No);
            QCOMPARE(h.doc().path(), answer == Answer::Yes ? existing : std::string());
            QCOMPARE(h.doc().IsModified(), answer == Answer::No);
        }
    }

    void secondEditorSeesTheHolderAndChooses() {
        FrameHarness first;
        const std::string path = first.WriteProjectFile("a.wsw", 3, 2);
        QVERIFY(first.frame->OpenFile(path));
        // Opening a file creates its lock file beside it, and the lock is held while the file
        // stays open.
        QVERIFY(std::filesystem::exists(CProjectLock::LockPathFor(path)));
        const Bytes bytes = first.dir.Read("a.wsw");

        FrameHarness refused;
        refused.prompter.QueueAnswer(Answer::No);
        QVERIFY(!refused.frame->OpenFile(path));
        QCOMPARE(refused.doc().path(), std::string());
        QCOMPARE(refused.prompter.prompts().size(), 1u);
        const RecordingPrompter::Prompt& asked = refused.prompter.prompts()[0];
        // The second editor's question names the holder's process, host and user; here the holder
        // is this same test process.
        QVERIFY(Contains(asked.text, "进程 " + std::to_string(::getpid())));
        QVERIFY(Contains(asked.text, "主机 " + QSysInfo::machineHostName().toStdString()));
        QVERIFY(Contains(asked.text, "用户 "));
        QCOMPARE(asked.defaultAnswer, std::optional<Answer>(Answer::No));

        FrameHarness reader;
        reader.prompter.QueueAnswer(Answer::Yes);
        // Yes opens the file read-only, which the window title also shows.
        QVERIFY(reader.frame->OpenFile(path));
        QVERIFY(reader.doc().readOnly());
        QVERIFY(reader.frame->windowTitle().contains(QStringLiteral("[只读]")));
        reader.MakeModified();
        // Save goes to save as; the holder's file cannot be chosen there either.
        reader.files.saves.push_back(path);
        reader.prompter.QueueAnswer(Answer::Yes);
        QVERIFY(!reader.frame->Save());
        QVERIFY(Contains(reader.prompter.prompts().back().text, "无法保存到该文件"));
        QCOMPARE(first.dir.Read("a.wsw"), bytes);
        // Saving under another name gives an ordinary, writable document at "copy.wsw".
        reader.files.saves.push_back(reader.Path("copy"));
        QVERIFY(reader.frame->Save());
        QVERIFY(!reader.doc().readOnly());
        QCOMPARE(reader.doc().path(), reader.Path("copy.wsw"));

        // Once the first editor lets go, the file opens without a question.
        first.frame->NewProject();
        FrameHarness later;
        QVERIFY(later.frame->OpenFile(path));
        QVERIFY(later.prompter.prompts().empty());
        QVERIFY(!later.doc().readOnly());
    }

    // A lock left by an editor that died is taken over without a question.
    void staleLockIsTakenOver() {
        FrameHarness h;
        const std::string path = h.WriteProjectFile("a.wsw");
        // The child takes the lock and exits without unlocking, so the lock file stays behind
        // naming a process that no longer runs.
        const pid_t child = ::fork();
        if (child == 0) {
            QLockFile lock(QString::fromStdString(CProjectLock::LockPathFor(path)));
            ::_exit(lock.tryLock(0) ? 0 : 1);  // gone without unlocking, as after a crash
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Exit status 0 means the child did take the lock before it ended.
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(std::filesystem::exists(CProjectLock::LockPathFor(path)));
        // The dead holder's lock is taken over with no question and the file opens writable.
        QVERIFY(h.frame->OpenFile(path));
        QVERIFY(h.prompter.prompts().empty());
        QVERIFY(!h.doc().readOnly());
        CProjectLock other(path);
        // The frame now holds the lock, so a separate lock object in the same process finds it
        // held by another.
        QCOMPARE(other.TryTake(), CProjectLock::Outcome::HeldByOther);
    }

    void saveAfterAnOutsideChangeAsks() {
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            FrameHarness h;
            const std::string path = h.WriteProjectFile("a.wsw", 3, 2);
            QVERIFY(h.frame->OpenFile(path));
            h.MakeModified();
            // Rewriting the open file with other contents stands for another program's save.
            h.WriteProjectFile("a.wsw", 3, 5);  // another program's save
            const Bytes outside = h.dir.Read("a.wsw");
            h.prompter = {};
            h.prompter.QueueAnswer(answer);
            QCOMPARE(h.frame->Save(), answer == Answer::Yes);
            QCOMPARE(h.prompter.prompts().front().text, DocumentRules::ChangedOnDiskQuestion(path));
            QCOMPARE(h.prompter.prompts().front().defaultAnswer, std::optional<Answer>(Answer::No));
            // No fails the save and keeps the outside bytes; Yes writes over them.
            QCOMPARE(h.dir.Read("a.wsw") == outside, answer == Answer::No);
            // Once saved, the next save has nothing to ask.
            if (answer == Answer::Yes) {
                // A save records the new disk state, so the next save has nothing to ask.
                h.MakeModified();
                const std::size_t asked = h.prompter.prompts().size();
                QVERIFY(h.frame->Save());
                QCOMPARE(h.prompter.prompts().size(), asked);
            }
        }
    }

    void outsideChangeOffersAReloadThatIsNoUndoStep() {
        FrameHarness h;
        const std::string path = h.WriteProjectFile("a.wsw", 3, 2);
        QVERIFY(h.frame->OpenFile(path));
        // The answer is queued before the write because the watcher asks asynchronously; QTRY
        // waits until it has asked.
        h.prompter.QueueAnswer(Answer::Yes);
        h.WriteProjectFile("a.wsw", 3, 4);
        QTRY_COMPARE(h.prompter.prompts().size(), 1u);
        QCOMPARE(h.prompter.prompts()[0].text, DocumentRules::ReloadQuestion(path, false));
        // The reload replaces the project with the file's four screens, adds no undo step and
        // leaves the document unmodified.
        QCOMPARE(h.project().screens.size(), 4u);
        QCOMPARE(h.doc().undoStack().count(), 0);
        QVERIFY(!h.doc().IsModified());
        // Our own save is no outside change.
        h.MakeModified();
        QVERIFY(h.frame->Save());
        // The watch treats the editor's own save as no change, so no further question is asked.
        QCOMPARE(h.doc().fileWatch().Check(), DiskChange::Unchanged);
        QCOMPARE(h.prompter.prompts().size(), 1u);
    }

    void reloadOverUnsavedChangesAsksWithNoFirst() {
        FrameHarness h;
        const std::string path = h.WriteProjectFile("a.wsw", 3, 2);
        QVERIFY(h.frame->OpenFile(path));
        h.MakeModified();
        const Bytes mine = h.ProjectBytes();
        // With unsaved changes the reload question defaults to No, and No keeps the editor's own
        // bytes and modified state.
        h.prompter.QueueAnswer(Answer::No);
        h.WriteProjectFile("a.wsw", 3, 4);
        QTRY_COMPARE(h.prompter.prompts().size(), 1u);
        QCOMPARE(h.prompter.prompts()[0].text, DocumentRules::ReloadQuestion(path, true));
        QCOMPARE(h.prompter.prompts()[0].defaultAnswer, std::optional<Answer>(Answer::No));
        QCOMPARE(h.ProjectBytes(), mine);
        QVERIFY(h.doc().IsModified());
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::FileGuardTest)
#include "file_guard_test.moc"
