// SPDX-License-Identifier: GPL-3.0-or-later
// The editor in English and in Chinese: the main window, every property page and every dialog the
// editor opens, each widget's visible texts walked. In English no text may hold a Chinese
// character (the project's own texts excepted); in Chinese the source texts are shown.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "fixtures/test_paths.h"
#include "frame_harness.h"
#include "image/image_messages.h"
#include "image/image_test_support.h"
#include "json/project_json.h"
#include "project/main_view.h"
#include "project/project.h"
#include "project/project_file.h"
#include "support/file_io.h"
#include "ui/app/dorva_view.h"
#include "ui/app/language_menu.h"
#include "ui/app/standard_buttons.h"
#include "ui/app/ui_language.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/alarm_list_dialog.h"
#include "ui/dialogs/com_port_dialog.h"
#include "ui/dialogs/copy_screen_dialog.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/new_screen_dialog.h"
#include "ui/dialogs/panel_settings_dialog.h"
#include "ui/dialogs/plc_selection_dialog.h"
#include "ui/download/download_dialog.h"
#include "ui/download/virtual_panel_window.h"
#include "ui/widgets/core_text.h"
#include "ui_test_paths.h"

namespace kelvo::ui_test {
// The editor's widgets and dialogs.
using namespace kelvo::ui;

namespace {

// Matches CJK punctuation U+3000–U+303F, ideographs U+4E00–U+9FFF and full-width forms
// U+FF00–U+FFEF. A lone full-width comma or "。" therefore counts as Chinese. The regex is static
// and so built only once.
bool HasChinese(const QString& text) {
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(chinese);
}

// One text a user can read, and where it sits.
struct ShownText {
    // A readable path of class names, object names and kinds, printed in failure lists to locate
    // the text.
    QString where;
    QString text;
};

// A QPushButton named "ok" gives "QPushButton#ok"; an unnamed QLabel gives just "QLabel".
QString NameOf(const QObject& object) {
    const QString name = object.objectName();
    return QString::fromLatin1(object.metaObject()->className()) + (name.isEmpty() ? QString() : "#" + name);
}

void AddAction(std::vector<ShownText>& texts, const QString& where, const QAction& action) {
    // A language's own name ("中文") reads the same in every language.
    if (action.property(ui::kLanguageNameProperty).toBool()) return;
    // Nested actions extend the path. For example, "QMenuBar > action \"&File\" > action
    // \"&Open\"".
    const QString at = where + " > action \"" + action.text() + "\"";
    texts.push_back({at, action.text()});
    texts.push_back({at + " tool tip", action.toolTip()});
    texts.push_back({at + " status tip", action.statusTip()});
    // Submenus are walked depth first, each of their actions under the parent action's path.
    if (const QMenu* menu = action.menu()) {
        for (const QAction* item : menu->actions()) AddAction(texts, at, *item);
    }
}

void AddHeader(std::vector<ShownText>& texts, const QString& where, const QAbstractItemModel* model,
               Qt::Orientation orientation) {
    if (!model) return;
    // Only horizontal headers are read; any other orientation gives a count of zero and adds
    // nothing.
    const int count = orientation == Qt::Horizontal ? model->columnCount() : 0;
    for (int i = 0; i < count; ++i) texts.push_back({where + " header", model->headerData(i, orientation).toString()});
}

// Every text a widget and its children show: titles, captions, tips, menus and their actions,
// combo entries, headers, tabs, the status bar. What a user typed or the project holds (line
// edits, table cells, the screen list's descriptions) is data and left out.
std::vector<ShownText> ShownTexts(QWidget& root) {
    std::vector<ShownText> texts;
    // findChildren searches recursively, so grandchildren are included. The root is not its own
    // child and has to be prepended.
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    // Empty texts are pushed as well; HasChinese finds nothing in them, and they only add to the
    // seen set.
    for (QWidget* w : widgets) {
        const QString where = NameOf(*w);
        // Only top-level windows add their title.
        if (w->isWindow()) texts.push_back({where + " title", w->windowTitle()});
        texts.push_back({where + " tool tip", w->toolTip()});
        texts.push_back({where + " status tip", w->statusTip()});
        if (auto* label = qobject_cast<QLabel*>(w)) texts.push_back({where, label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.push_back({where, button->text()});
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts.push_back({where, group->title()});
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts.push_back({where + " placeholder", edit->placeholderText()});
        // Editable combos are skipped, since their entries count as typed data like line edits.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i) texts.push_back({where + " item", combo->itemText(i)});
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) texts.push_back({where + " tab", tabs->tabText(i)});
        }
        if (auto* table = qobject_cast<QTableWidget*>(w)) AddHeader(texts, where, table->model(), Qt::Horizontal);
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) AddHeader(texts, where, tree->model(), Qt::Horizontal);
        if (auto* bar = qobject_cast<QStatusBar*>(w)) texts.push_back({where + " message", bar->currentMessage()});
        // The language menu's title is skipped for the same reason as its actions: a language's
        // name reads the same in every language.
        if (auto* menu = qobject_cast<QMenu*>(w);
            menu && !menu->menuAction()->property(ui::kLanguageNameProperty).toBool())
            texts.push_back({where + " title", menu->title()});
        // Actions attached to any widget, such as menu bars and tool bars, are added with their
        // submenus.
        for (const QAction* action : w->actions()) AddAction(texts, where, *action);
    }
    return texts;
}

std::unique_ptr<CProject> Demo() {
    // The example project is read from the source tree, parsed as JSON and turned into a project.
    const Bytes text = ReadFileBytes(test_paths::Source("examples/demo.json"));
    return ProjectFromJson(nlohmann::json::parse(text.begin(), text.end()));
}

// Selects the first element of `className` in the window's project; its page shows.
bool SelectFirst(ui::CMainFrame& frame, std::string_view className) {
    CProject& project = frame.document().project();
    for (std::size_t s = 0; s < project.screens.size(); ++s) {
        auto& elements = project.screens[s]->elements;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // Elements of other classes are passed over; the first element of the wanted class on
            // any screen is taken.
            if (std::string_view(elements[i]->ClassName()) != className) continue;
            // Rotating the range [begin, i+1) moves element i to the front and shifts the ones
            // before it back by one. For example, [A, B, C] with i = 2 becomes [C, A, B]. This
            // changes the order in the window's project.
            std::rotate(elements.begin(), elements.begin() + static_cast<std::ptrdiff_t>(i),
                        elements.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            frame.view().ShowScreen(static_cast<int>(s));
            // After the rotation the element sits at index 0, so selecting 0 shows its property
            // page.
            frame.view().SetSelectedElement(0);
            return true;
        }
    }
    // False when no screen holds an element of that class; the caller then fails with the class
    // name.
    return false;
}

// The demo project must hold at least one element of each of these classes; each gives one
// property page to walk.
constexpr std::string_view kClasses[] = {"CChars",     "CRegister", "CLight", "CFunction",
                                         "CDoVuzaPic", "CBar",      "CTide",  "CDynamic"};

}  // namespace

// Walks the whole interface once with English translations loaded and once with Chinese ones. It
// collects every visible text through ShownTexts and checks each against the language. It also
// checks how the language is chosen from the locale and from the remembered setting.
class InterfaceLanguageTest : public QObject {
    Q_OBJECT

    // Every screen the editor shows, each handed to `look` with its name.
    void WalkEverything(const std::function<void(const QString&, QWidget&)>& look) {
        // Each walk gets a fresh harness, so earlier walks leave no state behind.
        FrameHarness h;
        const auto demo = Demo();
        // The demo is written as a project file and opened through the frame, the same way a
        // user's file would be.
        h.dir.Write("demo.wsw", WriteProject(*demo));
        QVERIFY(h.frame->OpenFile(h.Path("demo.wsw")));
        h.frame->resize(1200, 760);
        h.frame->show();
        // Waiting for the window to be exposed means its widgets are laid out before they are
        // grabbed and read.
        QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
        look(QStringLiteral("main window"), *h.frame);
        for (std::string_view className : kClasses) {
            // Each class in kClasses must be found, or the walk stops with that class name.
            QVERIFY2(SelectFirst(*h.frame, className), className.data());
            look(QStringLiteral("page of ") + QString::fromLatin1(className.data()), *h.frame);
        }
        CProject& project = h.project();
        // The screen's own page: nothing selected.
        h.frame->view().ShowScreen(0);
        look(QStringLiteral("screen page"), *h.frame);
        // The screen list's menu is found by object name; if there is none, that look is skipped.
        if (auto* functions = h.frame->findChild<QMenu*>(QStringLiteral("functionMenu")))
            look(QStringLiteral("screen list menu"), *functions);

        // Each dialog is built with small inputs only to read its texts; none is shown or run.
        ui::CAboutDialog about(QStringLiteral("1.0"));
        look(QStringLiteral("about"), about);
        ui::CAlarmListDialog alarms(project.alarmList, project.Context());
        look(QStringLiteral("alarm list"), alarms);
        ui::CComPortDialog port({{"/dev/ttyUSB0", "USB serial"}}, ui::DownloadPort{"/dev/ttyS9"});
        look(QStringLiteral("COM port"), port);
        ui::CCopyScreenDialog copy(1);
        look(QStringLiteral("copy screen"), copy);
        ui::CImportDialog import;
        look(QStringLiteral("import"), import);
        ui::CNewScreenDialog screen(
            3, [](int) { return false; }, h.prompter);
        look(QStringLiteral("new screen"), screen);
        CPanelSettingsDialog panel(project.panel, project.protocol, project.profile);
        look(QStringLiteral("panel settings"), panel);
        CPlcSelectionDialog plc(PlcChoice::Of(project), h.drivers, h.prompter);
        look(QStringLiteral("PLC selection"), plc);
        ui::CDownloadDialog download(Bytes{}, std::string(), h.prompter);
        look(QStringLiteral("download"), download);
        // The virtual panel is given the image built from the project, so its window has content.
        ui::CVirtualPanelWindow panelWindow(image_test::Build(project).image.bytes, {});
        look(QStringLiteral("virtual panel"), panelWindow);
    }

    // Only translators whose parent is the application are found. Each one is removed and deleted,
    // so the language loaded next is not mixed with texts from the previous one.
    static void RemoveTranslators() {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

private slots:
    void theLanguageFollowsTheSystemUnlessChosen() {
        // A temporary ini file, cleared before and after, so a run leaves no remembered language
        // for the next.
        QSettings settings(QDir::temp().filePath(QStringLiteral("kelvo-language-test.ini")), QSettings::IniFormat);
        settings.clear();
        const struct {
            const char* locale;
            ui::UiLanguage expected;
        } cases[] = {{"zh_CN", ui::UiLanguage::Chinese},
                     {"zh_TW", ui::UiLanguage::Chinese},
                     {"C", ui::UiLanguage::Chinese},
                     {"en_US", ui::UiLanguage::English},
                     {"de_DE", ui::UiLanguage::English}};
        for (const auto& c : cases) {
            QVERIFY2(ui::ChooseLanguage(settings, QLocale(QString::fromLatin1(c.locale))) == c.expected, c.locale);
        }
        // A remembered choice overrides the locale in both directions.
        ui::RememberLanguage(settings, ui::UiLanguage::English);
        QVERIFY(ui::ChooseLanguage(settings, QLocale(QStringLiteral("zh_CN"))) == ui::UiLanguage::English);
        ui::RememberLanguage(settings, ui::UiLanguage::Chinese);
        QVERIFY(ui::ChooseLanguage(settings, QLocale(QStringLiteral("en_US"))) == ui::UiLanguage::Chinese);
        settings.clear();
    }

    // The menu switches the remembered language and says that it applies from the next start.
    void theLanguageMenuRemembersTheChoice() {
        FrameHarness h;
        // With the key removed, the shown language follows the system locale, and triggering the
        // other action must store a new value.
        h.settings.remove(QLatin1String(ui::kLanguageKey));
        auto* english = h.frame->findChild<QAction*>(QStringLiteral("language_en"));
        auto* chinese = h.frame->findChild<QAction*>(QStringLiteral("language_zh"));
        QVERIFY(english && chinese);
        QCOMPARE(english->text(), QStringLiteral("English"));
        QCOMPARE(chinese->text(), QStringLiteral("中文"));
        const ui::UiLanguage shown = ui::ChooseLanguage(h.settings, QLocale::system());
        // The action for the language not in use is picked, so triggering it must change the
        // stored code.
        QAction* other = shown == ui::UiLanguage::Chinese ? english : chinese;
        other->trigger();
        QCOMPARE(
            h.settings.value(QLatin1String(ui::kLanguageKey)).toString(),
            ui::LanguageCode(shown == ui::UiLanguage::Chinese ? ui::UiLanguage::English : ui::UiLanguage::Chinese));
        // Switching language raises exactly one prompt.
        QCOMPARE(h.prompter.prompts().size(), 1u);
        // The stored choice is removed so later tests again follow the locale.
        h.settings.remove(QLatin1String(ui::kLanguageKey));
    }

    void everyTextIsEnglish() {
        RemoveTranslators();
        // The English translation files are loaded from the build's bin folder.
        QVERIFY(
            ui::LoadTranslations(*QCoreApplication::instance(), ui::UiLanguage::English, test_paths::Binary("bin")));
        QStringList chinese;
        QSet<QString> seen;
        // Pictures of each screen in English, for a person to look at.
        const QString pictures = QBinary("pictures/english");
        QDir().mkpath(pictures);
        WalkEverything([&](const QString& screen, QWidget& root) {
            // Dialogs are shrunk to their size hint before being grabbed; the main window keeps
            // the size WalkEverything set.
            if (!qobject_cast<QMainWindow*>(&root)) root.adjustSize();
            // Spaces in a screen name become dashes in the file name. For example, "page of CBar"
            // is saved as "page-of-CBar.png".
            root.grab().save(pictures + "/" + QString(screen).replace(' ', '-') + ".png");
            for (const ShownText& shown : ShownTexts(root)) {
                // seen collects every text so the walk's reach can be checked below.
                seen.insert(shown.text);
                if (HasChinese(shown.text)) chinese << screen + ": " + shown.where + ": \"" + shown.text + "\"";
            }
        });
        // A text that appears on several pages is reported only once.
        chinese.removeDuplicates();
        QVERIFY2(chinese.isEmpty(), qPrintable("\n" + chinese.join('\n')));
        // The walk reached the menus, every page and the dialogs.
        for (const char* text : {"&File",
                                 "Ele&ments",
                                 "Open an existing project",
                                 "Text Properties",
                                 "Register Properties",
                                 "Indicator Light Properties",
                                 "Function Key Properties",
                                 "Picture Properties",
                                 "Bar Graph Properties",
                                 "Trend Graph Properties",
                                 "Dynamic Text Properties",
                                 "Screen Properties",
                                 "Panel parameters",
                                 "PLC make and type:",
                                 "Alarm text",
                                 "Virtual panel",
                                 "Reset",
                                 "Baud rate",
                                 "After 3 minutes",
                                 "Station:"}) {
            // Each listed English text must have been seen somewhere in the walk, with mnemonic
            // ampersands as written. This proves the menus, every property page and the dialogs
            // were reached.
            QVERIFY2(seen.contains(QString::fromUtf8(text)), text);
        }
        // Captions the core makes, shown in English.
        QCOMPARE(ui::CoreText("棒状图"), QStringLiteral("Bar graph"));
        // Captions the core builds in Chinese are turned into English by CoreText.
        QCOMPARE(ui::CoreText("是否保存对 无标题 的更改?"), QStringLiteral("Save the changes to Untitled?"));
        // A text with no Chinese in it comes back as it is.
        QCOMPARE(ui::CoreText("4x"), QStringLiteral("4x"));
        // Values stay as they are, also one that looks like a place ("%2" in a file name).
        const struct {
            const char* core;
            const char* shown;
        } composed[] = {
            {"文件 /p/a%2.wsw 已被其他程序修改, 是否重新载入?\n重新载入将丢失未保存的更改。",
             "The file /p/a%2.wsw was changed by another program. Reload it?\nReloading loses the unsaved changes."},
            {"无标题 [只读][*] - Kelvo画面设置工具", "Untitled [read-only][*] - Kelvo Screen Editor"},
            {"“12x”不是有效的数值，已恢复为 7", "\"12x\" is not a valid number; restored to 7"},
            {"泵站监控", "泵站监控"},
        };
        // A value that is itself a caption with its number.
        QCOMPARE(ui::CoreText(image_messages::ElementValueRefused(3, 1, "功能键", 0, 16, "键号", 30)),
                 QStringLiteral("Element 1 of screen 3 (Function key, X=0, Y=16): key number 30 is invalid; "
                                "cannot download!"));
        // The "%2" in the file name must come through unchanged, and the project's own text "泵站监控"
        // stays Chinese.
        for (const auto& c : composed) QCOMPARE(ui::CoreText(c.core), QString::fromUtf8(c.shown));
        // Under English, ChineseButtonText gives the English caption with its mnemonic.
        QCOMPARE(ui::ChineseButtonText(QDialogButtonBox::Yes), QStringLiteral("&Yes"));

        // A second harness with no project, for a picture of the empty main window in English.
        FrameHarness h;
        h.frame->resize(1200, 760);
        h.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.frame.get()));
        h.frame->grab().save(QBinary("english-main-window.png"));
    }

    void chineseShowsTheSourceTexts() {
        RemoveTranslators();
        QVERIFY(
            ui::LoadTranslations(*QCoreApplication::instance(), ui::UiLanguage::Chinese, test_paths::Binary("bin")));
        QStringList english;
        bool sawMenu = false;
        WalkEverything([&](const QString& screen, QWidget& root) {
            for (const ShownText& shown : ShownTexts(root)) {
                // Under Chinese, the menu text carries its mnemonic as "(&F)" after the word.
                if (shown.text == QStringLiteral("文件(&F)")) sawMenu = true;
                // Words of the English translation that no Chinese text holds.
                for (const char* word : {"Project", "Screen", "Element", "Register", "Properties", "Cancel"}) {
                    if (shown.text.contains(QLatin1String(word)))
                        english << screen + ": " + shown.where + ": \"" + shown.text + "\"";
                }
            }
        });
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable("\n" + english.join('\n')));
        // Seeing the File menu's Chinese text confirms the walk reached the menu bar.
        QVERIFY(sawMenu);
        // Under Chinese, CoreText returns the core's caption unchanged.
        QCOMPARE(ui::CoreText("棒状图"), QStringLiteral("棒状图"));
        QCOMPARE(ui::ChineseButtonText(QDialogButtonBox::Yes), QStringLiteral("是(&Y)"));
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN creates the QApplication that the windows and dialogs need.
QTEST_MAIN(kelvo::ui_test::InterfaceLanguageTest)
#include "interface_language_test.moc"
