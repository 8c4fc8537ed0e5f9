// kelvo-cli: the editor's core without a window, for scripts and CI.
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/cli_support.h"
#include "cli/image_commands.h"
#include "cli/import_command.h"
#include "cli/project_commands.h"
#include "cli/serial_commands.h"
#include "cli/sim_commands.h"
#include "support/terminal_text.h"

namespace {

// Every failure is one line on standard error.
int Failed(const std::string& what, int code) {
    // The line is flushed at once, so it appears even when the process ends right after.
    std::cerr << "kelvo-cli: " << kelvo::TerminalSafe(what) << std::endl;
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    kelvo::cli::GuardStandardStreams();
    CLI::App app{"Kelvo operator panel projects: create, inspect, convert, compile and download", "kelvo-cli"};
    // Exactly one subcommand must be given, so compile and inspect never run together on their
    // shared options.
    app.require_subcommand(1);
    kelvo::cli::AddProjectCommands(app);
    kelvo::cli::AddImageCommands(app);
    kelvo::cli::AddImportCommand(app);
    kelvo::cli::AddSerialCommands(app);
    kelvo::cli::AddSimCommands(app);
    int code = 0;
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help
        // Help and version output still go through the standard-output finish below.
        code = app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Parse errors return at once, skipping the standard-output finish.
        return Failed(std::string(e.what()) + " (see --help)", e.get_exit_code());
    } catch (const kelvo::cli::CommandError& e) {
        // A CommandError carries its own exit code.
        code = Failed(e.what(), e.code());
    } catch (const std::exception& e) {
        code = Failed(e.what(), 1);
    }
    try {
        kelvo::cli::FinishStandardOutput();
    } catch (const kelvo::cli::CommandError& e) {
        // A failure while finishing standard output is reported only when the command itself
        // succeeded; otherwise the earlier code is kept.
        return code != 0 ? code : Failed(e.what(), 1);
    }
    return code;
}
