#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frame_harness.h"
#include "project/old_file_builder.h"
#include "ui/dialogs/import_dialog.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using testing::OldFileBuilder;

// The import command: file choice, conversion dialog, messages, and the converted project opened.
class ImportDialogTest : public QObject {
    Q_OBJECT
private:
    static constexpr std::string_view kImported = "旧工程导入成功!";

    // An old project of protocol 5 (offered by the harness) with two screens.
    static Bytes OldProject() {
        OldFileBuilder b;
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
            QTimer::singleShot(0, &context, poll);
        }
        QObject context;
        std::function<void()> poll;
        bool shown = false;
        QString title, cancelText, status;
    };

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
        QCOMPARE(h.doc().path(), h.Path("old.wsw"));
        QCOMPARE(h.project().protocol, 5);
        QCOMPARE(h.project().screens.size(), std::size_t{2});
        QVERIFY(h.doc().IsModified());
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
            QCOMPARE(now == Bytes({'k', 'e', 'e', 'p', ' ', 'm', 'e'}), answer != Answer::Yes);
            QCOMPARE(h.doc().path(), answer == Answer::Yes ? h.Path("old.wsw") : std::string());
        }
    }

    // The lock guards an import target as it guards a save: another editor's project stays as
    // it is, while the project this editor holds is replaced and read again under its lock.
    void aProjectHeldByAnotherEditorIsNotReplaced() {
        FrameHarness holder;
        const std::string target = holder.WriteProjectFile("old.wsw");
        QVERIFY(holder.frame->OpenFile(target));
        const Bytes before = ReadFileBytes(target);

        FrameHarness h;
        h.dir.Write("old.olp", OldProject());
        h.files.olds.push_back(holder.Path("old.olp"));
        std::filesystem::copy_file(h.Path("old.olp"), holder.Path("old.olp"));
        h.prompter.QueueAnswer(Answer::Yes);
        DialogDriver driver(true);
        h.frame->ImportOld();
        QVERIFY(!driver.shown);
        QCOMPARE(h.prompter.prompts().size(), std::size_t{2});
        QVERIFY(h.prompter.prompts().back().text.starts_with("工程 " + target + " 正在被另一个编辑器使用"));
        QCOMPARE(ReadFileBytes(target), before);
        QCOMPARE(h.doc().path(), std::string());

        holder.files.olds.push_back(holder.Path("old.olp"));
        holder.prompter.QueueAnswer(Answer::Yes);
        DialogDriver again(true);
        holder.frame->ImportOld();
        QVERIFY(again.shown);
        QCOMPARE(holder.doc().path(), target);
        QVERIFY(!holder.doc().readOnly());
        QCOMPARE(holder.project().protocol, 5);
    }

    void refusedSaveChangesStopsBeforeAnything() {
        FrameHarness h;
        h.dir.Write("old.olp", OldProject());
        h.MakeModified();
        h.files.olds.push_back(h.Path("old.olp"));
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
