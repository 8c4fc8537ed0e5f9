#pragma once

namespace kelvo::ui {

// The editor's start-up: program directory and data files, splash, main window, and the project
// named on the command line. Returns the program's exit code.
int RunEditor(int argc, char* argv[]);

}  // namespace kelvo::ui
