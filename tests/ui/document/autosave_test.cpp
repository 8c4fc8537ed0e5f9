/*
 * Tests CAutosave and the recovery offer against FrameHarness documents, using a short debounce
 * interval. CAutosave watches one document and writes its recovery file some time after a change.
 * It reports the unsaved state through Pending(), and it removes the file on save or on
 * destruction. OfferRecovery takes the files left in a folder, asks through the prompter, and
 * either restores the work into the document, deletes the file, or keeps it. The tests check the
 * files on disk, the prompts, the project bytes and the document's modified, undo and read-only
 * state.
 */
#include <QTest>

#include "app/document_rules.h"
#include "app/recovery_file.h"
#include "frame_harness.h"
#include "ui/document/autosave.h"
#include "ui/document/recovery_offer.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// The recovery file follows the document: written after a change, removed by a save, and a
// start after an unclean end offers it back.
class AutosaveTest : public QObject {
    Q_OBJECT
private:
    // 50 ms keeps the debounced writes short enough for the QTRY waits to finish quickly.
    static constexpr int kShortInterval = 50;

    // A recovery file as a crashed editor (process 1, "not running") left it.
    static std::filesystem::path LeaveRecoveryFile(FrameHarness& from, const std::filesystem::path& folder) {
        // Process 1 stands for the crashed editor; the predicate in Left() reports every process
        // as not running, so this file counts as left behind.
        const auto file = RecoveryFileFor(folder, 1);
        WriteRecoveryFile(file, {from.doc().path(), from.ProjectBytes(), std::nullopt});
        return file;
    }
    static std::vector<std::filesystem::path> Left(const std::filesystem::path& folder) {
        // Files for this process's own id are excluded, and every other id is treated as dead.
        return LeftRecoveryFiles(folder, ::getpid(), [](pid_t) { return false; });
    }

private slots:
    void changeLeadsToRecoveryFileAndSaveRemovesIt() {
        FrameHarness h;
        const std::string path = h.WriteProjectFile("a.wsw");
        QVERIFY(h.frame->OpenFile(path));
        ui::CAutosave autosave(h.doc(), h.dir / "rec" / "autosave-7.kvr", kShortInterval);
        QVERIFY(!autosave.Pending());
        h.MakeModified();
        QVERIFY(autosave.Pending());
        // A change does not write at once; the file appears only after the interval, which QTRY
        // waits for.
        QVERIFY(!std::filesystem::exists(autosave.file()));  // not at once: debounced
        QTRY_VERIFY(std::filesystem::exists(autosave.file()));
        const RecoveryRecord record = ReadRecoveryFile(autosave.file());
        QCOMPARE(record.originalPath, path);
        QCOMPARE(record.project, h.ProjectBytes());
        // Writing the recovery copy does not clear the document's modified state.
        QVERIFY(h.doc().IsModified());  // the recovery copy did not touch the document

        QVERIFY(h.frame->Save());
        // A successful save deletes the recovery file and clears Pending.
        QVERIFY(!std::filesystem::exists(autosave.file()));
        QVERIFY(!autosave.Pending());

        // A change undone back to the saved state needs no recovery file either.
        h.MakeModified();
        h.doc().undoStack().undo();
        // Undoing back to the saved state leaves nothing unsaved, so nothing is pending.
        QVERIFY(!autosave.Pending());
    }

    void cleanEndRemovesTheFile() {
        FrameHarness h;
        std::filesystem::path file;
        {
            ui::CAutosave autosave(h.doc(), h.dir / "autosave-8.kvr", kShortInterval);
            h.MakeModified();
            // WriteNow writes without waiting for the interval; leaving the block destroys the
            // autosave, which removes the file.
            QVERIFY(autosave.WriteNow());
            file = autosave.file();
            QVERIFY(std::filesystem::exists(file));
        }
        QVERIFY(!std::filesystem::exists(file));
    }

    void restoreAfterCrashGivesTheExactBytesMarkedModified() {
        FrameHarness crashed;
        const std::string path = crashed.WriteProjectFile("a.wsw", 3, 3);
        QVERIFY(crashed.frame->OpenFile(path));
        crashed.MakeModified();
        const Bytes work = crashed.ProjectBytes();
        const auto folder = crashed.dir / "rec";
        const auto left = LeaveRecoveryFile(crashed, folder);

        FrameHarness next;
        // The next editor's own recovery file lives in the same folder, named for this process.
        ui::CAutosave autosave(next.doc(), RecoveryFileFor(folder, ::getpid()), kShortInterval);
        // Yes restores the left work into the document.
        next.prompter.QueueAnswer(Answer::Yes);
        QVERIFY(ui::OfferRecovery(Left(folder), next.doc(), autosave, next.prompter));
        QCOMPARE(next.prompter.Texts(), (std::vector<std::string>{ui::RecoveryQuestion(path)}));
        QVERIFY(next.prompter.Texts()[0].starts_with("发现未保存的工程"));
        QCOMPARE(next.ProjectBytes(), work);
        QCOMPARE(next.doc().path(), path);
        QVERIFY(next.doc().IsModified());
        QVERIFY(next.frame->isWindowModified());
        // The restored bytes count as modified but are the start of history, so there is nothing
        // to undo.
        QVERIFY(!next.doc().undoStack().canUndo());
        // The work moved into this editor's own file before the left one went.
        QVERIFY(!std::filesystem::exists(left));
        // The work is moved into this editor's own file first, and the left file is deleted after.
        QCOMPARE(ReadRecoveryFile(autosave.file()).project, work);
    }

    // The crashed editor's stamp of the file travels with the work, so a write by another program
    // after the crash is not silently replaced by the restored project's save.
    void restoredProjectAsksBeforeReplacingAnotherProgramsWrite() {
        FrameHarness next;
        const std::string path = next.WriteProjectFile("a.wsw", 3, 3);
        const auto left = RecoveryFileFor(next.dir / "rec", 1);
        {
            FrameHarness crashed;
            QVERIFY(crashed.frame->OpenFile(path));
            crashed.MakeModified();
            // The crashed editor's own autosave records the disk stamp of the open file; copying
            // it under process 1's name makes it the left file.
            ui::CAutosave own(crashed.doc(), crashed.dir / "own.kvr", kShortInterval);
            QVERIFY(own.WriteNow());
            std::filesystem::create_directories(left.parent_path());
            std::filesystem::copy_file(own.file(), left);
        }
        QVERIFY(ReadRecoveryFile(left).diskStamp.has_value());
        const std::string other = "written by another program";
        // The project file is overwritten after the crash, so its stamp no longer matches the one
        // in the recovery file.
        next.dir.Write("a.wsw", other);

        ui::CAutosave autosave(next.doc(), RecoveryFileFor(next.dir / "rec", ::getpid()), kShortInterval);
        next.prompter.QueueAnswer(Answer::Yes);
        QVERIFY(ui::OfferRecovery({left}, next.doc(), autosave, next.prompter));
        // The first save asks whether to replace the changed file; No makes the save fail and
        // leaves the other program's bytes.
        next.prompter.QueueAnswer(Answer::No);
        QVERIFY(!next.frame->Save());
        QCOMPARE(next.prompter.prompts().back().text, DocumentRules::ChangedOnDiskQuestion(path));
        QCOMPARE(next.dir.Read("a.wsw"), Bytes(other.begin(), other.end()));
        next.prompter.QueueAnswer(Answer::Yes);
        QVERIFY(next.frame->Save());
        QVERIFY(!next.doc().IsModified());
    }

    void discardRemovesAndCancelKeepsTheFile() {
        FrameHarness crashed;
        crashed.MakeModified();
        const auto folder = crashed.dir / "rec";
        const auto left = LeaveRecoveryFile(crashed, folder);

        FrameHarness next;
        const Bytes empty = next.ProjectBytes();
        ui::CAutosave autosave(next.doc(), RecoveryFileFor(folder, ::getpid()), kShortInterval);
        // Cancel restores nothing and keeps the left file for a later start.
        next.prompter.QueueAnswer(Answer::Cancel);
        QVERIFY(!ui::OfferRecovery(Left(folder), next.doc(), autosave, next.prompter));
        QVERIFY(std::filesystem::exists(left));
        // No discards: the left file is deleted and the document stays the empty, unmodified
        // project.
        next.prompter.QueueAnswer(Answer::No);
        QVERIFY(!ui::OfferRecovery(Left(folder), next.doc(), autosave, next.prompter));
        QVERIFY(!std::filesystem::exists(left));
        QCOMPARE(next.ProjectBytes(), empty);
        QVERIFY(!next.doc().IsModified());
        QVERIFY(Left(folder).empty());
    }

    void damagedFileIsNotOfferedNorDeleted() {
        FrameHarness next;
        // A file with a recovery file's name but unreadable contents raises no question and is
        // left on disk.
        next.dir.Write("autosave-1.kvr", "KVRECOV1 broken");
        ui::CAutosave autosave(next.doc(), next.dir / "own.kvr", kShortInterval);
        QVERIFY(!ui::OfferRecovery(Left(next.dir.path()), next.doc(), autosave, next.prompter));
        QVERIFY(next.prompter.Texts().empty());
        QVERIFY(std::filesystem::exists(next.dir / "autosave-1.kvr"));
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::AutosaveTest)
#include "autosave_test.moc"
