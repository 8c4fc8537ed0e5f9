#pragma once
// The fatal-signal handler and the state it reads. A signal handler can only reach what lives
// in static storage, so this state is the one global of the crash reports: it is filled by
// InstallCrashHandlers and read by the handler, and holds every buffer the handler needs.
#include <signal.h>

#include <atomic>
#include <cstdint>

#include "app/crash_report_format.h"

namespace kelvo {

struct CrashHandlerState {
    char dumpFolder[kCrashPathMax] = {};
    char version[128] = {};
    char process[kCrashPathMax] = {};
    std::int64_t utcOffsetSeconds = 0;  // local time at installation; a later change of summer time is not seen
    int probePipe[2] = {-1, -1};
    std::atomic<int> writer{0};  // thread id of the thread writing a report, 0 when none
    CrashFacts facts;
    char report[64 * 1024] = {};
};

CrashHandlerState& CrashState();

// The signals that end the process with a report.
inline constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Writes the report, then restores the default action and raises the signal again.
void HandleCrashSignal(int signal, siginfo_t* info, void* context);

// The report's facts from a signal and its context (registers, stack, modules).
void CollectCrashFacts(int signal, const siginfo_t* info, const void* context, CrashHandlerState& state,
                       CrashFacts& facts);

}  // namespace kelvo
