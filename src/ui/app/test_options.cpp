/*
 * Registers, reads and acts on the hidden test options. AddTestOptions adds them to the parser,
 * ReadTestOptions copies the parsed values into a TestOptions, and RunTestOptions then wires them
 * into the running editor. The pieces those options use are here as well: a scripted undoable
 * change, a deliberate crash, and a prompter that prints messages and returns one fixed answer.
 * AnswerNamed turns an option value into that answer.
 */
#include "ui/app/test_options.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/app/main_frame.h"
#include "ui/commands/record_scope.h"
#include "ui/commands/snapshot_command.h"
#include "ui/document/autosave.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {
namespace {

// An empty description plus HiddenFromHelp keeps the option out of --help; a non-empty valueName
// makes the option take a value.
QCommandLineOption Hidden(const QString& name, const QString& valueName = {}) {
    QCommandLineOption option(name, QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

const QString kDumpFolder = QStringLiteral("test-dump-folder");
const QString kChange = QStringLiteral("test-change");
const QString kFault = QStringLiteral("test-fault-after-autosave");
const QString kAutosaveMs = QStringLiteral("test-autosave-ms");
const QString kAnswer = QStringLiteral("test-answer");
const QString kSaveAndQuit = QStringLiteral("test-save-and-quit");

}  // namespace

void AddTestOptions(QCommandLineParser& parser) {
    parser.addOptions({Hidden(kDumpFolder, QStringLiteral("folder")), Hidden(kChange), Hidden(kFault),
                       Hidden(kAutosaveMs, QStringLiteral("ms")), Hidden(kAnswer, QStringLiteral("answer")),
                       Hidden(kSaveAndQuit)});
}

TestOptions ReadTestOptions(const QCommandLineParser& parser) {
    TestOptions options;
    options.dumpFolder = parser.value(kDumpFolder);
    options.change = parser.isSet(kChange);
    options.faultAfterAutosave = parser.isSet(kFault);
    // toInt gives 0 for a missing or non-numeric value, so a bad value reads as the normal
    // interval.
    options.autosaveMs = parser.value(kAutosaveMs).toInt();
    options.answer = parser.value(kAnswer);
    options.saveAndQuit = parser.isSet(kSaveAndQuit);
    return options;
}

void RunTestOptions(const TestOptions& options, CMainFrame& frame, CAutosave& autosave) {
    // The connection lasts as long as the autosave object, so the process faults on the first
    // written signal after the change.
    if (options.faultAfterAutosave) QObject::connect(&autosave, &CAutosave::written, [] { FaultOnPurpose(); });
    if (options.change) ApplyScriptedChange(frame.document());
    if (options.saveAndQuit) {
        // A zero-length timer defers the save until the event loop runs, after the other options
        // have acted. The exit code is 0 when Save succeeds and 1 otherwise.
        QTimer::singleShot(0, &frame, [&frame] { QApplication::exit(frame.Save() ? 0 : 1); });
    }
}

void ApplyScriptedChange(CDorvaDoc& doc) {
    auto command =
        CSnapshotCommand::Record(doc, WholeProjectScope(), QCoreApplication::translate("MainFrame", "密码"),
                                 [](CProject& p) { p.panel.password = p.panel.password == 1234 ? 4321 : 1234; });
    // A null result means nothing was recorded and nothing is pushed. Otherwise the command is
    // handed to Push after release, so the unique_ptr no longer deletes it.
    if (command) doc.Push(command.release());
}

void FaultOnPurpose() {
    // Read back through a volatile, so the compiler cannot see the address and must emit the store.
    volatile std::uintptr_t address = 0x10;
    *reinterpret_cast<volatile int*>(address) = 1;
    std::abort();  // only when page zero is mapped
}

void AnsweringPrompter::Message(std::string_view text, std::string_view caption, MessageIcon) {
    // %.*s prints exactly size() characters, since a string_view's data need not end in a null.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
}

Answer AnsweringPrompter::Question(std::string_view text, std::string_view caption, QuestionButtons buttons) {
    Message(text, caption, MessageIcon::Question);
    (void)buttons;
    return answer_;
}

Answer AnswerNamed(const QString& name) {
    // Matching is exact and case-sensitive, so "Yes" gives Cancel.
    if (name == QLatin1String("yes")) return Answer::Yes;
    if (name == QLatin1String("no")) return Answer::No;
    return Answer::Cancel;
}

}  // namespace kelvo::ui
