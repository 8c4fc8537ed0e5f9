/*
 * Qt Test checks of the main window, each built on its own FrameHarness so that no state carries
 * from one test to the next. The tests cover the labels and order of the menu bar and toolbar, the
 * shortcuts, the status panes, and which commands are enabled in each editing stage. They also
 * check insert mode, the view toggles, the about box and help, and starting a new project. The
 * harness's prompter records messages instead of showing them, and its plc stub supplies the
 * answer to the PLC choice (answer, cancel, calls). Tests that need a dialog's contents close it
 * from a zero-delay timer.
 */
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "elements/element_registry.h"
#include "frame_harness.h"
#include "ui/app/dorva_view.h"
#include "ui_test_paths.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using kelvo::CommandId;

// Stands in for the desktop's PDF viewer.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The last URL handed to Open; the help test clears it before each case, so a case that opens
    // nothing compares an empty file name.
    QUrl opened;
public slots:
    // Called by name once registered through QDesktopServices::setUrlHandler("file", &catcher,
    // "Open"), so its name and its QUrl parameter must match that string.
    void Open(const QUrl& url) { opened = url; }
};

// Menus, toolbar, status bar and the enabling of every command in the editor's states.
class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void menusToolbarAndStatusBar() {
        FrameHarness h;
        QStringList titles;
        // Titles are collected in menu-bar order and compared as a list, so moving a menu changes
        // the expected list as well as its contents.
        for (QAction* menu : h.frame->menuBar()->actions()) titles << menu->text();
        QCOMPARE(titles, (QStringList{"文件(&F)", "编辑(&E)", "查看(&V)", "工具(&T)", "部件(&P)", "帮助(&H)"}));

        QStringList buttons;
        // Separators become "|" so the joined string shows the grouping; texts keep their &
        // mnemonics, as action text() returns them.
        for (QAction* a : h.frame->toolBar().actions()) buttons << (a->isSeparator() ? "|" : a->text());
        QCOMPARE(buttons.join(" "), QStringLiteral("新建工程(&N) 打开工程(&O)... 保存工程(&S) | 删除部件(&P) 复制(&C) "
                                                   "粘贴(&P) | 关于我们(&A)... | 指示灯 功能键 文本 动态文本 寄存器 | "
                                                   "棒状图 趋势图 图片 | 新建画面 复制画面(&C) 删除画面(&D) | "
                                                   "设置Tarvex(&S) 报警列表(&L) 下载数据(D) | 画面属性 画面属性"));
        // Every toolbar button other than a separator must carry both an icon and a tooltip; a
        // failure names the button by its text.
        for (QAction* a : h.frame->toolBar().actions()) {
            if (!a->isSeparator()) QVERIFY2(!a->icon().isNull() && !a->toolTip().isEmpty(), qPrintable(a->text()));
        }
        QCOMPARE(h.frame->action(CommandId::Open)->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(h.frame->action(CommandId::Download)->shortcut(), QKeySequence("Ctrl+D"));
        // shortcuts() is compared as an ordered list, so the primary key sequence must come first.
        QCOMPARE(h.frame->action(CommandId::Undo)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
        QCOMPARE(h.frame->action(CommandId::Redo)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        QCOMPARE(h.frame->action(CommandId::NewScreen)->statusTip(), QStringLiteral("创建新画面"));
        QCOMPARE(h.frame->action(CommandId::Cut)->text(), QStringLiteral("剪切(&T)"));

        // The status message and protocol pane text are checked before any project is opened; the
        // pane's width is fixed at 150.
        QCOMPARE(h.frame->statusBar()->currentMessage(), QStringLiteral("就绪"));
        QCOMPARE(h.frame->protocolPane().text(), QStringLiteral("无协议"));
        QCOMPARE(h.frame->protocolPane().width(), 150);
        // Each model number is passed to ShowModelMessage in turn and the pane text is compared; 0
        // and 9 both give the same text.
        const std::pair<int, const char*> models[] = {
            {2, "Tarvex V4.5"}, {4, "Solvan V1"}, {0, "Tarvex V4"}, {9, "Tarvex V4"}};
        for (const auto& [model, text] : models) {
            h.frame->ShowModelMessage(model);
            QCOMPARE(h.frame->protocolPane().text(), QString::fromUtf8(text));
        }
    }

    // The window and each menu as pictures in the build folder, for a person to look at.
    void picturesForAPerson() {
        FrameHarness h;
        // A project written by the harness is opened first, so the pictures show a window holding
        // a project.
        QVERIFY(h.frame->OpenFile(h.WriteProjectFile("pictures.wsw", 3, 3)));
        h.frame->show();
        // Waits for the window to be exposed so that grab() renders laid-out contents.
        QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
        const QString dir = QBinary("ui-pictures");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(h.frame->grab().save(dir + "/main_frame.png"));
        bool aboutSaved = false;
        // ShowAbout runs a modal dialog and returns only after it closes; this zero-delay timer
        // fires inside that dialog's event loop, saves the picture and accepts the box. If no
        // QDialog is the active modal widget, aboutSaved stays false and the check below fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                aboutSaved = box->grab().save(dir + "/about.png");
                box->accept();
            }
        });
        h.frame->ShowAbout();
        QVERIFY(aboutSaved);
        int n = 0;
        // Each menu is popped up at the window's top-left corner so it is laid out before grab(),
        // then hidden before the next. Files are numbered from 1 in menu-bar order.
        for (QAction* item : h.frame->menuBar()->actions()) {
            QMenu* menu = item->menu();
            menu->popup(h.frame->mapToGlobal(QPoint(0, 0)));
            QVERIFY(menu->grab().save(dir + QStringLiteral("/menu_%1.png").arg(++n)));
            menu->hide();
        }
    }

    // No project, a project, an element selected, and a protocol without alarm list.
    void enablingTable() {
        FrameHarness h;
        // A command may have several actions, for example a menu item and a toolbar button.
        // enabled() is true only when all are enabled; if they disagree it warns and returns
        // false.
        const auto enabled = [&](CommandId id) {
            bool all = true, any = false;
            for (QAction* a : h.frame->actions(id)) {
                all = all && a->isEnabled();
                any = any || a->isEnabled();
            }
            if (all != any) qWarning("actions of one command disagree");
            return all;
        };
        // One row per command; the four columns give the expected enabling in the four stages, in
        // the order the test reaches them. The 1 and 0 values convert to bool.
        struct Row {
            CommandId id;
            bool none, open, selected, noAlarm;
        };
        const Row rows[] = {
            {CommandId::NewProject, 1, 1, 1, 1},    {CommandId::Open, 1, 1, 1, 1},
            {CommandId::Save, 0, 1, 1, 1},          {CommandId::SaveAs, 0, 1, 1, 1},
            {CommandId::PlcSelection, 0, 1, 1, 1},  {CommandId::Download, 0, 1, 1, 1},
            {CommandId::NewScreen, 0, 1, 1, 1},     {CommandId::CopyScreen, 0, 1, 1, 1},
            {CommandId::DeleteScreen, 0, 1, 1, 1},  {CommandId::PanelSettings, 0, 1, 1, 1},
            {CommandId::DeleteElement, 0, 0, 1, 1}, {CommandId::AlarmList, 0, 1, 1, 0},
            {CommandId::InsertText, 0, 1, 1, 1},    {CommandId::Copy, 0, 0, 1, 1},
            {CommandId::Paste, 0, 0, 0, 0},         {CommandId::ScreenProperties, 0, 0, 0, 0},
            {CommandId::About, 1, 1, 1, 1},         {CommandId::ComPort, 1, 1, 1, 1},
        };
        // column is a pointer to a Row member, so r.*column picks that stage's column; a failure
        // reports the command's numeric id.
        const auto check = [&](auto column) {
            for (const Row& r : rows) {
                QVERIFY2(enabled(r.id) == (r.*column), qPrintable(QString::number(static_cast<int>(r.id))));
            }
        };
        check(&Row::none);
        // Stage two: a new project is open but nothing is selected, so DeleteElement and Copy stay
        // disabled.
        h.frame->NewProject();
        QVERIFY(h.project().projectOpen);
        check(&Row::open);
        // The element is pushed straight into the current screen's list and selected by index 0,
        // without going through the undo stack. Paste is expected disabled in every stage.
        h.project().CurrentScreen()->elements.push_back(CreateElement("CLight", h.project().protocol));
        h.frame->view().SetSelectedElement(0);
        check(&Row::selected);
        // The profile flag is changed directly, so RefreshCommands must run before the check;
        // otherwise the actions would keep their enabling from the previous stage.
        h.project().profile.alarmListEnabled = 0;
        h.frame->RefreshCommands();
        check(&Row::noAlarm);
    }

    // Triggering an insert command sets the view's insertKind and checks its action. Another
    // insert command takes the check over, and triggering the checked one again leaves insert
    // mode. A project is made first because insert commands are disabled without one.
    void insertCommandsAreCheckedByMode() {
        FrameHarness h;
        h.frame->NewProject();
        h.frame->action(CommandId::InsertRegister)->trigger();
        QCOMPARE(h.frame->view().insertKind(), std::optional(ElementKind::Register));
        QVERIFY(h.frame->action(CommandId::InsertRegister)->isChecked());
        h.frame->action(CommandId::InsertBar)->trigger();
        QVERIFY(!h.frame->action(CommandId::InsertRegister)->isChecked());
        QVERIFY(h.frame->action(CommandId::InsertBar)->isChecked());
        h.frame->action(CommandId::InsertBar)->trigger();
        QCOMPARE(h.frame->view().insertKind(), std::nullopt);
    }

    // The window is shown first because isVisible() is false for children of a hidden window. Both
    // actions start checked, and each trigger flips the bar's visibility and the check together.
    void toolbarAndStatusBarToggles() {
        FrameHarness h;
        h.frame->show();
        QVERIFY(h.frame->action(CommandId::ViewToolbar)->isChecked());
        h.frame->action(CommandId::ViewToolbar)->trigger();
        QVERIFY(!h.frame->toolBar().isVisible());
        QVERIFY(!h.frame->action(CommandId::ViewToolbar)->isChecked());
        h.frame->action(CommandId::ViewStatusBar)->trigger();
        QVERIFY(!h.frame->statusBar()->isVisible());
        h.frame->action(CommandId::ViewStatusBar)->trigger();
        QVERIFY(h.frame->statusBar()->isVisible());
        QVERIFY(h.frame->action(CommandId::ViewStatusBar)->isChecked());
    }

    // The timer reads the modal box's title and the text of its QLabel named "versionLabel",
    // joined by "|", then accepts the box so that ShowAbout returns.
    void aboutBoxShowsTheStoredVersion() {
        FrameHarness h;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            shown = box->windowTitle() + "|" + box->findChild<QLabel*>("versionLabel")->text();
            box->accept();
        });
        h.frame->ShowAbout();
        QCOMPARE(shown, QStringLiteral("关于 Kelvo|版本号：1.0.0.0"));
        QVERIFY(std::filesystem::exists(h.dir / "config.ini"));  // the default is written back
    }

    // The harness folder holds no manual, so OpenHelp leaves exactly one prompt, whose text and
    // caption are compared.
    void missingManualIsReported() {
        FrameHarness h;
        h.frame->OpenHelp();
        QCOMPARE(h.prompter.prompts().size(), 1u);
        QCOMPARE(h.prompter.prompts()[0].text, std::string("找不到帮助文档，请重新安装本软件！"));
        QCOMPARE(h.prompter.prompts()[0].caption, std::string("提示"));
    }

    // An English editor opens the English summary, falling back to the Chinese manual; a Chinese
    // editor always opens the Chinese one.
    void helpOpensTheManualOfTheLanguage() {
        // With the catcher as handler for file URLs, QDesktopServices hands the URL to Open
        // instead of starting an outside viewer. Each case sets the language and whether the
        // English file exists, then names the file expected to open.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
        struct Case {
            QLocale::Language language;
            bool englishPresent;
            const char* opened;
        };
        const Case cases[] = {{QLocale::English, true, "kelvo-manual-en.pdf"},
                              {QLocale::English, false, "帮助文档Brenta.pdf"},
                              {QLocale::Chinese, true, "帮助文档Brenta.pdf"}};
        // The default locale is saved here and restored after the loop, and the handler is
        // removed, so the later cases see neither.
        const QLocale before;
        for (const Case& c : cases) {
            FrameHarness h;
            // Each file gets only a short content; the cases differ only in which files exist.
            h.dir.Write("帮助文档Brenta.pdf", "%PDF-");
            if (c.englishPresent) h.dir.Write("kelvo-manual-en.pdf", "%PDF-");
            QLocale::setDefault(QLocale(c.language));
            catcher.opened.clear();
            h.frame->OpenHelp();
            // Only the file name of the opened local path is compared, not its folder.
            QCOMPARE(QFileInfo(catcher.opened.toLocalFile()).fileName(), QString::fromUtf8(c.opened));
            // A successful open must leave no prompt.
            QVERIFY(h.prompter.prompts().empty());
        }
        QLocale::setDefault(before);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        // No program on the path opens PDF files: the editor says where the manual is.
        FrameHarness h;
        h.dir.Write("帮助文档Brenta.pdf", "%PDF-");
        // With no handler registered and PATH pointing at a folder "none" inside the harness
        // folder, no outside program can be found. PATH is restored right after OpenHelp, before
        // any check can return early.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString((h.dir / "none").string()));
        h.frame->OpenHelp();
        qputenv("PATH", path);
        QCOMPARE(h.prompter.prompts().size(), 1u);
        // The prompt starts with a fixed line ending in a newline and ends with the manual's file
        // name, so the user is told where the file lies.
        QVERIFY(h.prompter.prompts()[0].text.starts_with("无法打开帮助文档, 请用PDF阅读器打开:\n"));
        QVERIFY(h.prompter.prompts()[0].text.ends_with("帮助文档Brenta.pdf"));
    }

    void newProjectNeedsADriverFile() {
        // The harness is built with false and the test expects the driver-file error. The prompter
        // is reset so that only NewProject's prompts are counted.
        FrameHarness h(false);
        h.prompter = {};
        h.frame->NewProject();
        QCOMPARE(h.prompter.Texts(), (std::vector<std::string>{"文件Driver.dll出错!!!"}));
        // plc.calls stays 0 because NewProject stops at the driver error before asking for the PLC
        // choice, and no project opens.
        QCOMPARE(h.plc.calls, 0);
        QVERIFY(!h.project().projectOpen);
    }

    // The reset takes the protocol's PLC station; the protocol pane names protocol and driver.
    void newProjectResetsByProtocol() {
        // Pairs of chosen protocol and expected plcStation, e.g. 5 gives station 0 and 3 gives 1.
        // The pane text must end with "." and protocol + 100, so protocol 5 gives ".105".
        const std::pair<int, int> cases[] = {{5, 0}, {2, 2}, {3, 1}};
        for (const auto& [protocol, station] : cases) {
            FrameHarness h;
            h.plc.answer = PlcChoice{static_cast<std::uint8_t>(protocol), {}};
            h.frame->NewProject();
            QCOMPARE(int(h.project().panel.plcStation), station);
            // The reset leaves a single screen numbered 1 and a document that is not marked
            // modified.
            QCOMPARE(h.project().screens.size(), 1u);
            QCOMPARE(int(h.project().screens[0]->number), 1);
            QVERIFY(!h.doc().IsModified());
            QVERIFY(h.frame->protocolPane().text().endsWith(QStringLiteral(".%1").arg(protocol + 100)));
        }
        FrameHarness h;
        // Cancelling the PLC choice leaves no project open.
        h.plc.cancel = true;
        h.frame->NewProject();
        QVERIFY(!h.project().projectOpen);
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::MainFrameTest)
#include "main_frame_test.moc"
