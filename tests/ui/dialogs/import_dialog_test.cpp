/*
 * Runs the import of old project files through the frame. The harness supplies the file choice and
 * answers the prompts, and a DialogDriver presses Start or Cancel in the modal conversion dialog.
 * The tests check the dialog texts, the success message and the import notes in both languages,
 * and the converted project opened under a .wsw path. They also cover refusal of missing or
 * malformed files before the dialog, the replace question, the lock held by another editor, the
 * cap on listed notes, and a cancelled save-changes prompt. A driver must exist before ImportOld,
 * which blocks while the dialog is modal.
 */
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "fixtures/test_paths.h"
#include "frame_harness.h"
#include "project/old_file_builder.h"
#include "project/old_project_with_every_note.h"
#include "ui/app/import_notes_text.h"
#include "ui/app/ui_language.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/widgets/core_text.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using testing::OldFileBuilder;

// The import command: file choice, conversion dialog, messages, and the converted project opened.
class ImportDialogTest : public QObject {
    Q_OBJECT
private:
    // The first message after each successful import; the notes, when there are any, follow as a
    // second message.
    static constexpr std::string_view kImported = "旧工程导入成功!";

    // An old project of protocol 5 (offered by the harness) with two screens.
    static Bytes OldProject() {
        OldFileBuilder b;
        // Writes protocol code 3 into the header; the tests expect the imported project to carry
        // protocol 5.
        b.header().U8(OldFileBuilder::kProtocolCode, 3);
        b.Screen(1, "main").Screen(2, "second");
        return b.Build();
    }

    // Presses a button of the conversion dialog once it is shown; records whether it was.
    struct DialogDriver {
        explicit DialogDriver(bool start) {
            // Timers bound to `context` die with the driver.
            poll = [this, start] {
                auto* dialog = qobject_cast<ui::CImportDialog*>(QApplication::activeModalWidget());
                if (!dialog) {
                    QTimer::singleShot(10, &context, poll);
                    return;
                }
                shown = true;
                title = dialog->windowTitle();
                cancelText = dialog->cancelButton().text();
                QTest::mouseClick(start ? &dialog->startButton() : &dialog->cancelButton(), Qt::LeftButton);
                if (start) status = dialog->statusText().text();
            };
            // poll captures this, so the driver must stay where it was built; a driver whose
            // dialog never opens just keeps shown false.
            QTimer::singleShot(0, &context, poll);
        }
        QObject context;
        std::function<void()> poll;
        bool shown = false;
        QString title, cancelText, status;
    };

    static void UseLanguage(ui::UiLanguage language) {
        // Removes and deletes every translator parented to the application, then loads the one for
        // the requested language from the built bin directory.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QVERIFY(ui::LoadTranslations(*QCoreApplication::instance(), language, test_paths::Binary("bin")));
    }

private slots:
    void startConvertsAndOpensTheProjectModified() {
        FrameHarness h;
        h.dir.Write("old.olp", OldProject());
        h.files.olds.push_back(h.Path("old.olp"));
        DialogDriver driver(true);
        h.frame->ImportOld();
        QVERIFY(driver.shown);
        QCOMPARE(driver.title, QStringLiteral("导入旧的工程文件"));
        QCOMPARE(driver.cancelText, QStringLiteral("取   消"));
        QCOMPARE(driver.status, QStringLiteral("正在转换旧的工程数据..........."));
        QCOMPARE(h.prompter.Texts(), (std::vector<std::string>{std::string(kImported)}));
        // The target path is the old file's path with the .wsw extension.
        QCOMPARE(h.doc().path(), h.Path("old.wsw"));
        QCOMPARE(h.project().protocol, 5);
        QCOMPARE(h.project().screens.size(), std::size_t{2});
        QVERIFY(h.doc().IsModified());
        // The imported project starts modified yet with an empty undo stack, so there is no step
        // leading back to an earlier state.
        QVERIFY(!h.doc().undoStack().canUndo());
        QVERIFY(!h.doc().undoStack().canRedo());
    }

    void cancelWritesNothing() {
        FrameHarness h;
        h.dir.Write("old.olp", OldProject());
        h.files.olds.push_back(h.Path("old.olp"));
        DialogDriver driver(false);
        h.frame->ImportOld();
        QVERIFY(driver.shown);
        QVERIFY(h.prompter.Texts().empty());
        // Cancel in the dialog writes no .wsw and leaves the frame with an empty document path.
        QVERIFY(!std::filesystem::exists(h.dir / "old.wsw"));
        QCOMPARE(h.doc().path(), std::string());
    }

    void badFilesAreRefusedBeforeTheDialog() {
        const struct {
            const char* name;
            std::optional<std::string> content;  // nullopt: no such file
            std::string message;
        } cases[] = {
            {"missing.olp", std::nullopt, "文件打开错误!"},
            {"short.olp", std::string("\x03OL", 3), "文件格式非法!"},
            {"other.olp", std::string("\x03XYZ and more"), "文件格式非法!"},
        };
        // Each case uses a fresh harness; a bad or missing file is reported in exactly one
        // message, with no modal dialog and no .wsw beside it.
        for (const auto& c : cases) {
            FrameHarness h;
            if (c.content) h.dir.Write(c.name, *c.content);
            h.files.olds.push_back(h.Path(c.name));
            h.frame->ImportOld();
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(h.prompter.Texts(), (std::vector<std::string>{c.message}));
            QVERIFY(!std::filesystem::exists(std::filesystem::path(h.Path(c.name)).replace_extension(".wsw")));
        }
    }

    void existingProjectIsReplacedOnlyAfterYes() {
        // No and Cancel to the replace question both keep the existing file and open nothing; only
        // Yes shows the dialog and opens old.wsw.
        for (const Answer answer : {Answer::No, Answer::Cancel, Answer::Yes}) {
            FrameHarness h;
            h.dir.Write("old.olp", OldProject());
            h.dir.Write("old.wsw", "keep me");
            h.files.olds.push_back(h.Path("old.olp"));
            h.prompter.QueueAnswer(answer);
            DialogDriver driver(true);
            h.frame->ImportOld();
            QCOMPARE(driver.shown, answer == Answer::Yes);
            QCOMPARE(h.prompter.prompts().front().question, true);
            QVERIFY(h.prompter.prompts().front().defaultAnswer == Answer::No);  // Enter keeps the file
            const Bytes now = ReadFileBytes(h.Path("old.wsw"));
            // The bytes of "keep me" survive exactly when the answer is not Yes.
            QCOMPARE(now == Bytes({'k', 'e', 'e', 'p', ' ', 'm', 'e'}), answer != Answer::Yes);
            QCOMPARE(h.doc().path(), answer == Answer::Yes ? h.Path("old.wsw") : std::string());
        }
    }

    // The lock guards an import target as it guards a save: another editor's project stays as
    // it is, while the project this editor holds is replaced and read again under its lock.
    void aProjectHeldByAnotherEditorIsNotReplaced() {
        // The holder opens target first and keeps it open, so the second editor finds it in use.
        FrameHarness holder;
        const std::string target = holder.WriteProjectFile("old.wsw");
        QVERIFY(holder.frame->OpenFile(target));
        const Bytes before = ReadFileBytes(target);

        FrameHarness h;
        h.dir.Write("old.olp", OldProject());
        // The second editor imports into the holder's directory, so its target is the held
        // project; the source is copied there before ImportOld reads it.
        h.files.olds.push_back(holder.Path("old.olp"));
        std::filesystem::copy_file(h.Path("old.olp"), holder.Path("old.olp"));
        h.prompter.QueueAnswer(Answer::Yes);
        DialogDriver driver(true);
        h.frame->ImportOld();
        QVERIFY(!driver.shown);
        // Two prompts: the replace question answered Yes, then the in-use message; the dialog
        // never opens and the held file keeps its bytes.
        QCOMPARE(h.prompter.prompts().size(), std::size_t{2});
        QVERIFY(h.prompter.prompts().back().text.starts_with("工程 " + target + " 正在被另一个编辑器使用"));
        QCOMPARE(ReadFileBytes(target), before);
        QCOMPARE(h.doc().path(), std::string());

        holder.files.olds.push_back(holder.Path("old.olp"));
        holder.prompter.QueueAnswer(Answer::Yes);
        DialogDriver again(true);
        // The holder importing over its own project goes through: the file is replaced and opened
        // again, writable, at the same path with protocol 5.
        holder.frame->ImportOld();
        QVERIFY(again.shown);
        QCOMPARE(holder.doc().path(), target);
        QVERIFY(!holder.doc().readOnly());
        QCOMPARE(holder.project().protocol, 5);
    }

    // What the import could not carry over as it was, after the success: each note names its
    // screen and the element's kind, in the editor's language; a left-out element's reason is the
    // reader's detail.
    void notesNameScreenAndKindInTheEditorsLanguage() {
        const QString reason = QStringLiteral(
            "element 3 of screen 3, its bitmap at byte 243: a bitmap of 300 x 1 pixels; a picture has 1 x 1 to 255 x "
            "128");
        const struct {
            ui::UiLanguage language;
            QStringList lines;
        } cases[] = {
            {ui::UiLanguage::Chinese,
             {QStringLiteral("以下内容未能按原样导入:"), QStringLiteral("画面 3: 画面描述由 45 字节截短为 40 字节"),
              QStringLiteral("画面 3 文本: 文字串由 30 字节截短为 23 字节"),
              QStringLiteral("画面 3 功能键: 键号 22 已保留, 选择按键之前无法下载"),
              QStringLiteral("画面 3 图片: 未导入 (%1)").arg(reason),
              QStringLiteral("画面 5 动态文本: 状态 2 的显示文本由 26 字节截短为 23 字节"),
              QStringLiteral("画面 5 动态文本: 第 32 个之后的 2 个状态未导入"),
              QStringLiteral("报警列表: 第 1 条报警文本由 25 字节截短为 24 字节")}},
            {ui::UiLanguage::English,
             {QStringLiteral("The following could not be imported as they were:"),

              QStringLiteral("Screen 3: description cut from 45 to 40 bytes"),
              QStringLiteral("Screen 3, Text: text cut from 30 to 23 bytes"),
              QStringLiteral(
                  "Screen 3, Function key: key number 22 kept; it cannot be downloaded until a key is chosen"),
              QStringLiteral("Screen 3, Picture: not imported (%1)").arg(reason),
              QStringLiteral("Screen 5, Dynamic text: text of state 2 cut from 26 to 23 bytes"),
              QStringLiteral("Screen 5, Dynamic text: 2 states past the first 32 not imported"),
              QStringLiteral("Alarm list: alarm text 1 cut from 25 to 24 bytes")}},
        };
        struct BackToChinese {
            // Restores Chinese on every exit, including a failed QCOMPARE that returns from the
            // slot, so later tests see the default language.
            ~BackToChinese() { UseLanguage(ui::UiLanguage::Chinese); }
        } restore;
        for (const auto& c : cases) {
            UseLanguage(c.language);
            FrameHarness h;
            Bytes old = testing::OldProjectWithEveryNote();
            old[OldFileBuilder::kProtocolCode] = 3;  // protocol 5, which the harness offers
            h.dir.Write("every.olp", old);
            h.files.olds.push_back(h.Path("every.olp"));
            DialogDriver driver(true);
            h.frame->ImportOld();
            // Two messages: the success text, then the notes as one newline-separated text that is
            // compared line by line.
            const std::vector<std::string> texts = h.prompter.Texts();
            QCOMPARE(texts.size(), std::size_t{2});
            QCOMPARE(texts[0], std::string(kImported));
            const QString shown = QString::fromStdString(texts[1]);
            QCOMPARE(shown.split(u'\n'), c.lines);
            // The message box passes core texts through CoreText: this one comes out as it went in.
            QCOMPARE(ui::CoreText(texts[1]), shown);
            QCOMPARE(h.doc().path(), h.Path("every.wsw"));
        }
    }

    // A long list is cut so that the message box fits on the screen; the rest are counted.
    void manyNotesAreCounted() {
        OldImportSummary summary;
        // 25 notes of one kind, one per screen, so that the list goes past its limit.
        for (std::uint16_t screen = 1; screen <= 25; ++screen) {
            OldImportNote note = OldImportNote::TextCut(OldTextField::Text, 0, 30, 24);
            note.screen = screen;
            note.kind = ElementKind::Chars;
            summary.notes.push_back(note);
        }
        const QStringList lines = ui::ImportNotesText(summary).split(u'\n');
        // 21 lines: the header, 19 notes for screens 1 to 19, and a count line for the remaining
        // 25 - 19 = 6.
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines[19], QStringLiteral("画面 19 文本: 文字串由 30 字节截短为 24 字节"));
        QCOMPARE(lines[20], QStringLiteral("另有 6 条未列出"));
        // A summary with no notes yields an empty text.
        QVERIFY(ui::ImportNotesText(OldImportSummary{}).isEmpty());
    }

    void refusedSaveChangesStopsBeforeAnything() {
        FrameHarness h;
        h.dir.Write("old.olp", OldProject());
        h.MakeModified();
        h.files.olds.push_back(h.Path("old.olp"));
        // Cancel on the save-changes prompt stops the import: that prompt is the only message,
        // nothing is written and the document stays modified.
        h.prompter.QueueAnswer(Answer::Cancel);
        h.frame->ImportOld();
        QCOMPARE(h.prompter.Texts().size(), std::size_t{1});
        QVERIFY(!std::filesystem::exists(h.dir / "old.wsw"));
        QVERIFY(h.doc().IsModified());
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::ImportDialogTest)
#include "import_dialog_test.moc"
