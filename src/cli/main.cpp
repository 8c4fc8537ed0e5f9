// kelvo-cli: the editor's core without a window, for scripts and CI.
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/cli_support.h"
#include "cli/image_commands.h"
#include "cli/import_command.h"
#include "cli/project_commands.h"
#include "cli/serial_commands.h"

int main(int argc, char** argv) {
    CLI::App app{"Kelvo operator panel projects: create, inspect, convert, compile and download", "kelvo-cli"};
    app.require_subcommand(1);
    kelvo::cli::AddProjectCommands(app);
    kelvo::cli::AddImageCommands(app);
    kelvo::cli::AddImportCommand(app);
    kelvo::cli::AddSerialCommands(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const kelvo::cli::CommandError& e) {
        std::cerr << "kelvo-cli: " << e.what() << "\n";
        return e.code();
    } catch (const std::exception& e) {
        std::cerr << "kelvo-cli: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
