#include "cli/import_command.h"

#include <iostream>
#include <map>

#include "cli/cli_support.h"
#include "project/old_import.h"
#include "project/project_file.h"
#include "protocols/protocol_catalogue.h"
#include "support/prompter.h"

namespace kelvo::cli {
namespace {

struct ImportOptions {
    std::string input;
    std::string output;
};

// The core's messages on the terminal: information on standard output, the rest on standard error.
class TerminalPrompter final : public Prompter {
public:
    void Message(std::string_view text, std::string_view, MessageIcon icon) override {
        (icon == MessageIcon::Information ? std::cout : std::cerr) << text << "\n";
    }
    Answer Question(std::string_view text, std::string_view, QuestionButtons) override {
        std::cerr << text << "\n";
        return Answer::Cancel;
    }
};

// Reads the new file back through the ordinary open path and compares it with what was converted.
void VerifyImport(const std::string& path, const OldImportSummary& summary) {
    TerminalPrompter prompter;
    if (!CheckProjectFile(path, prompter)) throw CommandError("\"" + path + "\" does not pass the project pre-check");
    const auto project = LoadProjectOrFail(path);
    std::map<std::string, std::size_t, std::less<>> loaded;
    for (const auto& screen : project->screens) {
        for (const auto& element : screen->elements) ++loaded[element->ClassName()];
    }
    bool same = project->screens.size() == summary.screens && project->alarmList.texts.size() == summary.alarmTexts;
    for (const auto& e : summary.elements) {
        const auto it = loaded.find(e.className);
        same = same && (it == loaded.end() ? 0 : it->second) == e.count;
    }
    if (!same) throw CommandError("\"" + path + "\" does not hold what was converted");
}

void PrintSummary(std::ostream& out, const OldImportSummary& s) {
    out << "protocol: " << int(s.protocol) << " " << ProtocolCatalogue::Name(s.protocol) << "\n";
    out << "screens: " << s.screens << "\n";
    out << "elements: " << s.ElementTotal();
    const char* separator = " (";
    for (const auto& e : s.elements) {
        if (e.count == 0) continue;
        out << separator << e.className << " " << e.count;
        separator = ", ";
    }
    out << (s.ElementTotal() > 0 ? ")" : "") << "\n";
    out << "alarm texts: " << s.alarmTexts << "\n";
}

void RunImportOld(const ImportOptions& o) {
    const std::string output = o.output.empty() ? DefaultImportTarget(o.input) : o.output;
    TerminalPrompter prompter;
    const OldImportOutcome outcome = ImportOldProject(o.input, output, prompter);
    if (!outcome.ok()) throw CommandError(outcome.detail);
    VerifyImport(output, outcome.summary);
    std::cout << "\"" << o.input << "\" -> \"" << output << "\"\n";
    PrintSummary(std::cout, outcome.summary);
    if (outcome.summary.droppedDynamicStates > 0) {
        std::cerr << "note: " << outcome.summary.droppedDynamicStates
                  << " states of dynamic texts beyond their first 32 were not converted\n";
    }
    for (const OldImportSummary::Note& n : outcome.summary.notes) {
        const bool alarms = n.className == kOldImportAlarmList;
        std::cerr << "note: " << (alarms ? std::string("alarm list") : "screen " + std::to_string(n.screen)) << ", "
                  << n.className << ": " << n.what << "\n";
    }
}

}  // namespace

void AddImportCommand(CLI::App& app) {
    auto options = std::make_shared<ImportOptions>();
    auto* command = app.add_subcommand("import-old", "Convert an old project (.olp) into a project file (.wsw)");
    command->add_option("old", options->input, "Old project file (.olp)")->required();
    command->add_option("-o,--output", options->output,
                        "Project file to write (default: beside the old file, same name, extension .wsw)");
    command->callback([options] { RunImportOld(*options); });
}

}  // namespace kelvo::cli
