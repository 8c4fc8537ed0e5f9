/*
 * Builds and runs the editor process from the command line to the event loop. Translations are
 * loaded before the options are parsed, so the help text can appear in the chosen language. The
 * shared services, the optional splash and the main frame are created next, followed by the crash
 * handlers and autosave. Once the window shows, attended runs may show a crash notice and offer
 * recovery files, and a restored project replaces the file named on the command line. A dialog
 * screenshot returns at once; otherwise the event loop's exit code is returned.
 */
#include "ui/app/editor_startup.h"

#include <unistd.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "app/about_version.h"
#include "app/crash_report.h"
#include "app/program_directory.h"
#include "app/program_version.h"
#include "app/recovery_file.h"
#include "image/data_files.h"
#include "image/driver_selection.h"
#include "ui/app/crash_notice.h"
#include "ui/app/dialog_screenshot.h"
#include "ui/app/first_paint.h"
#include "ui/app/main_frame.h"
#include "ui/app/qt_prompter.h"
#include "ui/app/splash_screen.h"
#include "ui/app/test_options.h"
#include "ui/app/ui_language.h"
#include "ui/dialogs/plc_selector.h"
#include "ui/dialogs/project_file_dialogs.h"
#include "ui/document/autosave.h"
#include "ui/document/dorva_doc.h"
#include "ui/document/recovery_offer.h"

namespace kelvo::ui {
namespace {

// The command-line choices, read once by ParseOptions and used through the rest of RunEditor.
struct Options {
    QString file;
    QString screenshot;  // write a picture of the window there and quit
    QString dialog;      // or of this dialog instead (pictures for the manual)
    bool splash = true;
    bool quitAfterFirstPaint = false;
    TestOptions test;
};

Options ParseOptions(const QApplication& app) {
    // process prints help or version and exits by itself when those options are given, so such
    // runs never get past this function.
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("MainFrame", "Kelvo画面设置工具"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window to <png> and quit."),
                                        QStringLiteral("png"));
    const QCommandLineOption noSplash(QStringLiteral("no-splash"), QStringLiteral("Start without the splash picture."));
    const QCommandLineOption firstPaint(QStringLiteral("quit-after-first-paint"),
                                        QStringLiteral("Quit once the window has painted (start-up timing)."));
    // The dialog picture option takes a dialog name and is left out of --help.
    QCommandLineOption dialog(QStringLiteral("screenshot-dialog"), QString(), QStringLiteral("name"));
    dialog.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({screenshot, noSplash, firstPaint, dialog});
    AddTestOptions(parser);
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("A project file (.wsw) to open."));
    parser.process(app);
    Options options;
    // Only the first positional argument is used; any further ones are ignored.
    if (!parser.positionalArguments().isEmpty()) options.file = parser.positionalArguments().first();
    options.screenshot = parser.value(screenshot);
    options.dialog = parser.value(dialog);
    options.quitAfterFirstPaint = parser.isSet(firstPaint);
    options.test = ReadTestOptions(parser);
    // The splash appears only when it is not turned off and no window screenshot or timing run is
    // wanted. For example, passing only --screenshot out.png also turns it off.
    options.splash = !parser.isSet(noSplash) && options.screenshot.isEmpty() && !options.quitAfterFirstPaint;
    return options;
}

void SaveScreenshot(CMainFrame& frame, const QString& path) {
    // The zero-delay timer waits until the event loop runs, so the frame has been shown before it
    // is grabbed. The frame is captured by reference and lives until QApplication::exec returns. A
    // save prints to stdout and exits with 0; a failure prints to stderr and exits with 1.
    QTimer::singleShot(0, &frame, [&frame, path] {
        const bool saved = frame.grab().save(path);
        std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "screenshot:" : "cannot write", qPrintable(path));
        QApplication::exit(saved ? 0 : 1);
    });
}

// Recovery files live in the per-user data folder; beside the program only when there is none.
std::filesystem::path RecoveryDataDirectory(const std::filesystem::path& writable) {
    // An empty per-user directory means there is none, and the program's writable directory is
    // used instead.
    const std::filesystem::path user = UserDataDirectory(SystemEnvironment);
    return user.empty() ? writable : user;
}

}  // namespace

int RunEditor(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The organization and application names give a default-constructed QSettings its storage
    // location, so they must be set before the settings object below.
    QApplication::setOrganizationName(QStringLiteral("Sornet"));
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    // This version string is what the parser's --version option prints.
    QApplication::setApplicationVersion(QString::fromUtf8(ProgramVersion().data(), ProgramVersion().size()));
    const std::filesystem::path program = ProgramDirectory();
    QSettings settings;
    LoadTranslations(app, ChooseLanguage(settings, QLocale::system()), program);
    const Options options = ParseOptions(app);

    const std::filesystem::path writable = WritableDirectory(program);
    DriverSelection drivers(DataFiles(program, writable));
    QtPrompter prompter;
    // The prompter, file dialogs and PLC selector are built before any window exists and are
    // reparented to the frame once it does.
    ProjectFileDialogs dialogs(nullptr);
    DialogPlcSelector plc(drivers, prompter);

    std::unique_ptr<CSplashScreen> splash;
    // The splash is shown before the frame is constructed, so it stays visible while the frame
    // builds.
    if (options.splash) {
        splash = std::make_unique<CSplashScreen>();
        splash->show();
    }
    CMainFrame frame({prompter, dialogs, plc, drivers, settings, program, writable});
    // The handler needs the version ready-made: nothing may be read once a fault happened.
    const std::filesystem::path dump = options.test.dumpFolder.isEmpty()
                                           ? writable / "Dump"
                                           : std::filesystem::path(options.test.dumpFolder.toStdString());
    InstallCrashHandlers(
        dump, LoadAboutVersion(ConfigFileToRead(program, writable), writable / std::string(kConfigFileName)));
    const std::filesystem::path recovery = RecoveryFolder(RecoveryDataDirectory(writable));
    // The recovery file name includes this process's id. A positive test interval overrides the
    // autosave default.
    CAutosave autosave(frame.document(), RecoveryFileFor(recovery, ::getpid()),
                       options.test.autosaveMs > 0 ? options.test.autosaveMs : CAutosave::kIntervalMs);
    prompter.setParent(&frame);
    dialogs.setParent(&frame);
    // The start folder asks the document for its path each time it is needed, so it follows the
    // project that is currently open.
    StartFolder folder([&frame] { return frame.document().path(); }, settings);
    dialogs.SetStartFolder(&folder);
    plc.setParent(&frame);
    // The quitter is parented to the frame and is deleted with it.
    if (options.quitAfterFirstPaint) new FirstPaintQuit(&frame);
    frame.show();
    // Raising the splash keeps it above the newly shown main window.
    if (splash) splash->raise();
    // A file that fails its pre-check or read leaves the empty editor open.
    // Unattended runs (screenshot, timing) leave recovery files for a real start; a restored
    // project takes the place of the one named on the command line.
    const bool unattended = !options.screenshot.isEmpty() || !options.dialog.isEmpty() || options.quitAfterFirstPaint;
    AnsweringPrompter answering(AnswerNamed(options.test.answer));
    // When a test answer is given, every question goes to the answering prompter instead of the
    // real one.
    Prompter& asker = options.test.answer.isEmpty() ? static_cast<Prompter&>(prompter) : answering;
    if (!unattended) ShowCrashNotice(dump, settings, options.test.answer.isEmpty() ? nullptr : &answering, &frame);
    const bool restored =
        !unattended && OfferRecovery(LeftRecoveryFiles(recovery, ::getpid()), frame.document(), autosave, asker);
    if (!restored && !options.file.isEmpty()) frame.OpenFile(options.file.toStdString());
    // Test options run after any file has been opened, so they act on the loaded document.
    RunTestOptions(options.test, frame, autosave);
    // A dialog picture is saved without entering the event loop, and its result becomes the exit
    // code directly.
    if (!options.dialog.isEmpty()) {
        const bool saved =
            SaveDialogScreenshot(options.dialog, options.screenshot, frame.document().project(), drivers, prompter);
        return saved ? 0 : 1;
    }
    if (!options.screenshot.isEmpty()) SaveScreenshot(frame, options.screenshot);
    // When a screenshot was scheduled, the exit code comes from the QApplication::exit call inside
    // it.
    return QApplication::exec();
}

}  // namespace kelvo::ui
