#pragma once
#include <QString>

#include "support/prompter.h"

class QCommandLineParser;

namespace kelvo::ui {

class CAutosave;
class CDorvaDoc;
class CMainFrame;

// Hidden options that let a test drive a real editor process from start to end: a scripted
// change, a fault on purpose once the recovery file is written, fixed answers to the start's
// questions, and a save before quitting. None of them shows in --help.
struct TestOptions {
    QString dumpFolder;  // crash reports there instead of beside the program
    bool change = false;
    bool faultAfterAutosave = false;
    int autosaveMs = 0;  // 0: the normal interval
    QString answer;      // "yes", "no" or "cancel"; empty: ask the user
    bool saveAndQuit = false;
};

void AddTestOptions(QCommandLineParser& parser);
TestOptions ReadTestOptions(const QCommandLineParser& parser);

// Acts on the options once the editor is up with the start's project open.
void RunTestOptions(const TestOptions& options, CMainFrame& frame, CAutosave& autosave);

// One undoable change of the open project (its password), as an edit by hand would make it.
void ApplyScriptedChange(CDorvaDoc& doc);

// Ends the process by a real invalid memory access, so the crash report shows a true fault.
[[noreturn]] void FaultOnPurpose();

// Answers every question with one fixed answer and writes messages to the error stream.
class AnsweringPrompter : public Prompter {
public:
    explicit AnsweringPrompter(Answer answer) : answer_(answer) {}
    void Message(std::string_view text, std::string_view caption, MessageIcon icon) override;
    Answer Question(std::string_view text, std::string_view caption, QuestionButtons buttons) override;

private:
    Answer answer_;
};

// "yes", "no", "cancel"; Cancel for anything else.
Answer AnswerNamed(const QString& name);

}  // namespace kelvo::ui
