/*
 * Implements import-old: it converts an old project into a project file, then checks the result by
 * reading it back. Screens, alarm texts and per-class element counts are compared with the
 * conversion summary. To a file, ImportOldProject writes it, then the file must pass the project
 * pre-check and the ordinary loader. With -o - the conversion runs in memory, and the bytes are
 * read back before being written to standard output. The source and target paths and the summary
 * go to ReportStream's stream. Notes on cut or left-out content go to standard error.
 */
#include "cli/import_command.h"

#include <iostream>
#include <map>

#include "cli/cli_support.h"
#include "project/old_import.h"
#include "project/project_file.h"
#include "protocols/protocol_catalogue.h"
#include "support/format_error.h"
#include "support/prompter.h"
#include "support/terminal_text.h"

namespace kelvo::cli {
namespace {

struct ImportOptions {
    std::string input;
    std::string output;
};

// The core's messages: information for the report; the others are kept for the one-line failure.
class CollectingPrompter final : public Prompter {
public:
    void Message(std::string_view text, std::string_view, MessageIcon icon) override {
        (icon == MessageIcon::Information ? information_ : problems_).emplace_back(text);
    }
    Answer Question(std::string_view text, std::string_view, QuestionButtons) override {
        // A question counts as a problem and is refused.
        problems_.emplace_back(text);
        return Answer::Cancel;
    }
    // The messages shown, then `detail` when it says more than they do.
    std::string FailureLine(const std::string& detail) const {
        std::string line;
        for (const auto& p : problems_) line += (line.empty() ? "" : " ") + p;
        // Problems "A" and "B" with detail "C" give "A B (C)". With detail "A B" or empty they
        // give "A B". With no problems, only the detail is returned.
        if (detail.empty() || line == detail) return line;
        return line.empty() ? detail : line + " (" + detail + ")";
    }
    const std::vector<std::string>& information() const { return information_; }

private:
    std::vector<std::string> information_;
    std::vector<std::string> problems_;
};

// Compares a converted project, as read back, with what the conversion carried over.
void VerifyImport(const CProject& project, const OldImportSummary& summary, const std::string& shown) {
    std::map<std::string, std::size_t, std::less<>> loaded;
    for (const auto& screen : project.screens) {
        // Loaded elements are counted by class name.
        for (const auto& element : screen->elements) ++loaded[element->ClassName()];
    }
    bool same = project.screens.size() == summary.screens && project.alarmList.texts.size() == summary.alarmTexts;
    for (const auto& e : summary.elements) {
        const auto it = loaded.find(e.className);
        // A class the project lacks counts as 0, so an expected count of 0 matches. Classes loaded
        // but absent from the summary are not compared.
        same = same && (it == loaded.end() ? 0 : it->second) == e.count;
    }
    if (!same) throw CommandError(shown + " does not hold what was converted");
}

void PrintSummary(std::ostream& out, const OldImportSummary& s) {
    out << "protocol: " << int(s.protocol) << " " << ProtocolCatalogue::Name(s.protocol) << "\n";
    out << "screens: " << s.screens << "\n";
    out << "elements: " << s.ElementTotal();
    const char* separator = " (";
    for (const auto& e : s.elements) {
        // Classes with no elements are left out of the parentheses.
        if (e.count == 0) continue;
        out << separator << e.className << " " << e.count;
        separator = ", ";
    }
    // The closing parenthesis is written only when the element total is above 0.
    out << (s.ElementTotal() > 0 ? ")" : "") << "\n";
    out << "alarm texts: " << s.alarmTexts << "\n";
}

// The text a cut applies to, as a note names it.
std::string FieldName(const OldImportNote& n) {
    switch (n.field) {
        case OldTextField::Description: return "the description";
        case OldTextField::StateText: return "the text of state " + std::to_string(n.index);
        case OldTextField::AlarmText: return "alarm text " + std::to_string(n.index);
        case OldTextField::Text:
        // Plain text and no field both fall back to "the text".
        case OldTextField::None: break;
    }
    return "the text";
}

// What was done, and why.
std::string NoteText(const OldImportNote& n) {
    switch (n.change) {
        case OldImportChange::TextCut:
            return FieldName(n) + " of " + std::to_string(n.storedBytes) + " bytes cut to " +
                   std::to_string(n.keptBytes);
        case OldImportChange::KeyNumberKept:
            return "key number " + std::to_string(n.keyNumber) + " kept; the build refuses it until a key is chosen";
        case OldImportChange::StatesLeftOut:
            return std::to_string(n.states) + " states beyond the first " + std::to_string(kOldImportKeptStates) +
                   " left out";
        // Left-out content and any unlisted change use the note's own reason.
        case OldImportChange::LeftOut: break;
    }
    return "left out: " + n.reason;
}

void PrintNotes(std::ostream& out, const OldImportSummary& s) {
    if (s.droppedDynamicStates > 0) {
        out << "note: " << s.droppedDynamicStates << " states of dynamic texts beyond their first "
            << kOldImportKeptStates << " were not converted\n";
    }
    for (const OldImportSummary::Note& n : s.notes) {
        // These notes are already counted in the dropped-states line.
        if (n.change == OldImportChange::StatesLeftOut) continue;  // counted in the line above
        // Notes from the alarm list are labelled by the list, all others by their screen number.
        const bool alarms = n.className == kOldImportAlarmList;
        out << "note: " << (alarms ? std::string("alarm list") : "screen " + std::to_string(n.screen)) << ", "
            << n.className << ": " << TerminalSafe(NoteText(n)) << "\n";
    }
}

// The new file is read back through the ordinary open path.
void VerifyImportedFile(const std::string& path, const OldImportSummary& summary) {
    CollectingPrompter prompter;
    const std::string shown = "\"" + ShownPath(path) + "\"";
    // The pre-check runs before the full load, so a file failing it gets its own message.
    if (!CheckProjectFile(path, prompter)) throw CommandError(shown + " does not pass the project pre-check");
    VerifyImport(*LoadProjectOrFail(path), summary, shown);
}

// -o -: converted in memory, checked by reading the bytes back, written to standard output.
OldImportSummary ImportToStandardOutput(const std::string& input) {
    const Bytes old = ReadInputOrFail(input, kOldProjectLimit);
    ConvertedOldProject converted;
    try {
        // A format error in the old file becomes a CommandError naming the input file.
        converted = ConvertOldProject(old);
    } catch (const FormatError& e) {
        throw CommandError("文件格式非法! (\"" + ShownPath(input) + "\": " + e.what() + ")");
    }
    try {
        // The bytes are read back and compared before anything is written, so a failure sends
        // nothing to standard output.
        VerifyImport(*ReadProject(converted.project), converted.summary, "the converted project");
    } catch (const FormatError& e) {
        throw CommandError(std::string("the converted project does not read back: ") + e.what());
    }
    WriteOutputOrFail(std::string(kStandardOutput), converted.project);
    return converted.summary;
}

void RunImportOld(const ImportOptions& o) {
    // Without -o the target comes from DefaultImportTarget for the input path.
    const std::string output = o.output.empty() ? DefaultImportTarget(o.input) : o.output;
    std::ostream& report = ReportStream(output);
    OldImportSummary summary;
    if (output == kStandardOutput) {
        summary = ImportToStandardOutput(o.input);
    } else {
        CollectingPrompter prompter;
        const OldImportOutcome outcome = ImportOldProject(o.input, output, prompter);
        // The failure line joins the prompter's problems with the outcome's detail.
        if (!outcome.ok()) throw CommandError(prompter.FailureLine(outcome.detail));
        // The written file is checked before any report line is printed.
        VerifyImportedFile(output, outcome.summary);
        // The core's information messages are printed only after verification passed.
        for (const auto& text : prompter.information()) report << TerminalSafe(text) << "\n";
        summary = outcome.summary;
    }
    report << "\"" << TerminalSafe(o.input) << "\" -> \"" << TerminalSafe(output) << "\"\n";
    PrintSummary(report, summary);
    // Notes always go to standard error, so they never mix with a project written to standard
    // output.
    PrintNotes(std::cerr, summary);
}

}  // namespace

void AddImportCommand(CLI::App& app) {
    auto options = std::make_shared<ImportOptions>();
    auto* command = app.add_subcommand("import-old", "Convert an old project (.olp) into a project file (.wsw)");
    command->add_option("old", options->input, "Old project file (.olp)")->required();
    command->add_option(
        "-o,--output", options->output,
        "Project file to write (default: beside the old file, same name, extension .wsw; - for standard output)");
    command->callback([options] { RunImportOld(*options); });
}

}  // namespace kelvo::cli
