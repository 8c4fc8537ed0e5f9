/*
 * Registers the new, info, to-json and from-json subcommands on a CLI11 app, and each one's
 * callback runs the matching Run function. All four share one Options object held by a shared_ptr
 * that every callback captures, so the Run function reads the values CLI11 parsed for the
 * subcommand that was given. Loading, saving and output helpers report their failures as
 * CommandError, and RunFromJson turns a JsonError into one as well, prefixed with the input's
 * shown path.
 */
#include "cli/project_commands.h"

#include <iostream>
#include <map>

#include "cli/cli_support.h"
#include "cli/project_info.h"
#include "json/json_error.h"
#include "json/project_json.h"
#include "project/comm_settings_rules.h"
#include "protocols/protocol_catalogue.h"
#include "support/terminal_text.h"

namespace kelvo::cli {
namespace {

// Fields for every subcommand; each subcommand binds only the ones it takes, and the rest keep
// these defaults.
struct Options {
    int protocol = 0;
    std::string input;
    std::string output;
    bool json = false;
};

void RunNew(const Options& o) {
    // An empty catalogue name is taken as a protocol outside the named ones, so the command stops
    // before any project is built.
    if (ProtocolCatalogue::Name(o.protocol).empty()) {
        throw CommandError("unknown protocol " + std::to_string(o.protocol) + " (the named protocols are 1 to " +
                           std::to_string(ProtocolCatalogue::kNamed) + ")");
    }
    CProject project;
    // The line settings the PLC selection dialog gives the protocol, before the profile reads them.
    ApplyCommDefaults(project.comm, o.protocol);
    // Runs after ApplyCommDefaults, so the reset finds the protocol's line settings already in
    // project.comm.
    project.ResetForNewProject(o.protocol);
    SaveProjectOrFail(o.output, project);
    ReportStream(o.output) << "created " << TerminalSafe(o.output) << " for protocol " << o.protocol << " "
                           << ProtocolCatalogue::Name(o.protocol) << "\n";
}

void RunInfo(const Options& o) {
    auto project = LoadProjectOrFail(o.input);
    // dump(2, ' ', false, replace) indents by two, keeps non-ASCII text as UTF-8, and replaces
    // invalid UTF-8 from the file instead of throwing.
    if (o.json) {
        std::cout << ProjectInfoJson(*project, o.input).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                  << "\n";
    } else {
        PrintProjectInfo(std::cout, *project, o.input);
    }
}

void RunToJson(const Options& o) {
    auto project = LoadProjectOrFail(o.input);
    const std::string text = ProjectToJson(*project).dump(2) + "\n";
    // Without -o the JSON goes to kStandardOutput.
    WriteOutputOrFail(o.output.empty() ? std::string(kStandardOutput) : o.output, text);
}

void RunFromJson(const Options& o) {
    const auto json = LoadJsonOrFail(o.input);
    std::unique_ptr<CProject> project;
    try {
        // A malformed JSON form raises JsonError, which is rethrown as CommandError with the
        // input's shown path in front of it.
        project = ProjectFromJson(json);
    } catch (const JsonError& e) {
        throw CommandError("\"" + ShownPath(o.input) + "\": " + e.what());
    }
    SaveProjectOrFail(o.output, *project);
}

}  // namespace

void AddProjectCommands(CLI::App& app) {
    // One Options for all four subcommands, kept alive by the callbacks' copies of the shared_ptr
    // after this function returns.
    auto options = std::make_shared<Options>();

    auto* create = app.add_subcommand("new", "Create a new project as the editor's new-project command does");
    create->add_option("--protocol", options->protocol, "PLC protocol number")->required();
    create->add_option("-o,--output", options->output, "Project file to write (.wsw), - for standard output")
        ->required();
    // Callbacks run only after CLI11 has parsed and checked the options, so the required ones are
    // set by then.
    create->callback([options] { RunNew(*options); });

    auto* info = app.add_subcommand("info", "Show a project's settings, screens and alarm texts");
    info->add_option("project", options->input, "Project file")->required();
    info->add_flag("--json", options->json, "Print as JSON");
    info->callback([options] { RunInfo(*options); });

    auto* toJson = app.add_subcommand("to-json", "Write a project in its JSON form");
    toJson->add_option("project", options->input, "Project file")->required();
    toJson->add_option("-o,--output", options->output, "JSON file to write (default, or -: standard output)");
    toJson->callback([options] { RunToJson(*options); });

    auto* fromJson = app.add_subcommand("from-json", "Make a project file from its JSON form");
    fromJson->add_option("json", options->input, "JSON file")->required();
    fromJson->add_option("-o,--output", options->output, "Project file to write (.wsw), - for standard output")
        ->required();
    fromJson->callback([options] { RunFromJson(*options); });
}

}  // namespace kelvo::cli
