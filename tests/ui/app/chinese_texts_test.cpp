/*
 * Checks that the editor's one language is Chinese. Each MessageId listed in kMessageIds has a
 * Chinese pattern with exactly its numbered argument places. ChineseText fills those places and
 * system reasons. Five kinds of wrong project file each get a distinct reason. QtPrompter boxes
 * carry the application caption. Qt's standard buttons and the non-native file dialog show Chinese
 * captions. initTestCase must load the translations first, because every later slot compares
 * against them.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <set>

#include "frame_harness.h"
#include "message_box_watch.h"
#include "ui/app/chinese_translations.h"
#include "ui/app/qt_prompter.h"
#include "ui/app/standard_buttons.h"
#include "ui/widgets/message_texts.h"
#include "ui_test_paths.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// One language: every core failure the editor shows has a Chinese text, every standard button a
// Chinese caption, and the file dialogs are Chinese.
class ChineseTextsTest : public QObject {
    Q_OBJECT
private:
    // True if the text holds at least one CJK ideograph in U+4E00–U+9FFF; Chinese punctuation
    // alone does not count.
    static bool IsChinese(const QString& text) {
        return text.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]")));
    }

    // Runs `show` and, once a message box is up, hands it to `look` and closes it.
    template <typename Show, typename Look>
    static void WithBox(Show show, Look look) {
        // done(0) ends the box after `look` has read it, which lets a modal exec started inside
        // `show` return so the test can go on.
        WhenBoxShows(show, [&](QMessageBox& box) {
            look(box);
            box.done(0);
        });
    }

private slots:
    // If the Chinese translations do not load, this fails before any other slot runs.
    void initTestCase() { QVERIFY(ui::LoadChineseTranslations(*QCoreApplication::instance())); }

    void everyMessageIdHasAChineseText() {
        std::set<int> listed;
        for (const MessageIdInfo& info : kMessageIds) {
            const QString pattern = ui::ChinesePattern(info.id);
            // On failure the numeric id is printed, naming the entry that lacks Chinese.
            QVERIFY2(IsChinese(pattern), qPrintable(QString::number(static_cast<int>(info.id))));
            // Each argument has its place, and no place lacks an argument.
            for (int i = 1; i <= 9; ++i) {
                // Places %1 to %9 are checked. For an argumentCount of 2, %1 and %2 must appear
                // and %3 through %9 must not.
                QCOMPARE(pattern.contains(QStringLiteral("%") + QString::number(i)), i <= info.argumentCount);
            }
            // insert().second is false for an id seen before, so each id may appear only once in
            // the list.
            QVERIFY(listed.insert(static_cast<int>(info.id)).second);
        }
        // The list holds every id of the enumeration, which ends with DataDamaged.
        QCOMPARE(static_cast<int>(listed.size()), static_cast<int>(MessageId::DataDamaged) + 1);
    }

    void argumentsAndSystemReasonsFillTheText() {
        // The "%2" inside the file name is a value and must survive filling. The errno string
        // ENOENT becomes its Chinese reason in parentheses.
        QCOMPARE(ui::ChineseText({MessageId::FileOpenFailed, {"/p/a%2.wsw", std::to_string(ENOENT)}}),
                 QStringLiteral("打开文件/p/a%2.wsw时出错! (文件不存在)"));
        QCOMPARE(ui::ChineseText({MessageId::DriverFileShort, {"/d/drv.dll", "3", "40"}}),
                 QStringLiteral("文件/d/drv.dll出错!!! (声明3条记录, 但只有40字节)"));
        QCOMPARE(ui::SystemReason(EACCES), QStringLiteral("没有权限"));
        QCOMPARE(ui::SystemReason(ENOSPC), QStringLiteral("磁盘空间不足"));
        // An errno with no specific text still gets a Chinese fallback reason.
        QVERIFY(IsChinese(ui::SystemReason(12345)));
    }

    // What a user opening a wrong file reads: each kind of wrong file its own reason.
    void eachWrongFileGetsItsOwnReason() {
        FrameHarness h;
        h.dir.Write("empty.wsw", "");
        // Nine arbitrary bytes that are not a project.
        h.dir.Write("random.wsw", std::string("\x5a\x17\xe3\x90\x01\xff\x42\x33\x10", 9));
        h.dir.Write("big.wsw", WriteProject(*std::make_unique<CProject>()));
        // 100u << 20 is 100 MiB. resize_file pads the valid project with zero bytes up to that
        // size.
        std::filesystem::resize_file(h.dir / "big.wsw", 100u << 20);
        // A directory that carries the project extension.
        std::filesystem::create_directory(h.dir / "folder.wsw");
        std::set<QString> reasons;
        for (const char* name : {"empty.wsw", "random.wsw", "big.wsw", "folder.wsw", "missing.wsw"}) {
            // The recorded prompts are reset so each open is checked against its own single
            // prompt.
            h.prompter = {};
            QVERIFY(!h.frame->OpenFile(h.Path(name)));
            QCOMPARE(h.prompter.prompts().size(), 1u);
            QVERIFY(h.prompter.prompts()[0].failure);
            const QString text = ui::ChineseText(*h.prompter.prompts()[0].failure);
            QVERIFY2(IsChinese(text) && text.contains(QString::fromUtf8(name)), qPrintable(text));
            // The missing file must also name the system reason for a file that does not exist.
            if (std::string(name) == "missing.wsw") QVERIFY(text.contains(QStringLiteral("文件不存在")));
            // The unfilled pattern is collected rather than the filled text, so differing file
            // names cannot make the texts differ. Five distinct patterns means five distinct
            // reasons.
            reasons.insert(ui::ChinesePattern(h.prompter.prompts()[0].failure->id));
        }
        QCOMPARE(reasons.size(), 5u);
    }

    void theEditorShowsTheChineseTextUnderItsOneCaption() {
        ui::QtPrompter prompter;
        const Failure failure{MessageId::FileReadOnly, {"/tmp/a.wsw"}};
        // The English detail handed to Fail is not what the box shows: its text must equal
        // ChineseText of the failure.
        WithBox([&] { prompter.Fail(failure, "Cannot replace \"/tmp/a.wsw\": the file is read-only"); },
                [&](QMessageBox& box) {
                    QCOMPARE(box.windowTitle(), ui::AppCaption());
                    QCOMPARE(box.text(), ui::ChineseText(failure));
                });
        // The caption passed in is ignored: the title must still be AppCaption.
        WithBox([&] { prompter.Question("?", "别的标题", QuestionButtons::YesNoCancel); },
                [&](QMessageBox& box) {
                    QCOMPARE(box.windowTitle(), ui::AppCaption());
                    // A picture of the box for a person to look at; the test does not compare it.
                    box.grab().save(QBinary("chinese-question.png"));
                    for (QAbstractButton* button : box.buttons())
                        QVERIFY2(IsChinese(button->text()), qPrintable(button->text()));
                });
    }

    void standardButtonsAndFileDialogsAreChinese() {
        // Eight standard buttons whose captions come from Qt's own translations.
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                                 QDialogButtonBox::No | QDialogButtonBox::Open | QDialogButtonBox::Save |
                                 QDialogButtonBox::Close | QDialogButtonBox::Apply);
        for (QAbstractButton* button : buttons.buttons())
            QVERIFY2(IsChinese(button->text()), qPrintable(button->text()));
        QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));

        QFileDialog dialog(nullptr, QStringLiteral("请输入工程名"));
        // The Qt-built dialog is forced so its widgets, such as lookInLabel, exist and can be
        // found by name.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QVERIFY2(IsChinese(lookIn->text()), qPrintable(lookIn->text()));
        for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
            QVERIFY2(IsChinese(button->text()), qPrintable(button->text()));
        }
        // For a person to look at.
        dialog.resize(720, 420);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.grab().save(QBinary("chinese-file-dialog.png"));
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN creates a QApplication, which the message boxes, button boxes and dialogs need.
QTEST_MAIN(kelvo::ui_test::ChineseTextsTest)
#include "chinese_texts_test.moc"
