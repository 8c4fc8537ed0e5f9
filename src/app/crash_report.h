#pragma once
// Crash reports: a fatal signal writes a plain-text report into the "Dump" folder and the
// process then ends by that signal, so the system's core dump (where enabled) keeps the memory.
//
// The editor installs the handlers once, when its main frame is built:
//
//     InstallCrashHandlers(WritableDirectory(ProgramDirectory()) / "Dump", versionText);
//
// The report is named from the local time ("2026-12-13 031832.txt"); an earlier report of the
// same second is never overwritten. The handler never touches the project: serialising it is
// not async-signal-safe, the recovery file keeps the work.
#include <filesystem>
#include <string_view>

namespace kelvo {

// Handles SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT on an alternate stack of the calling
// thread (other threads run the handler on their own stack). Takes the folder and the version
// text shown as "Version:  V…"; the folder is created when the first report is written.
// False, with nothing installed, when the folder path is too long or the stack cannot be set up.
// Calling it again replaces the folder and the version.
bool InstallCrashHandlers(const std::filesystem::path& dumpFolder, std::string_view version);

}  // namespace kelvo
