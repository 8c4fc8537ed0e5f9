#include "app/crash_report_handler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string_view>

#include "app/crash_report_stack.h"

// Only async-signal-safe calls from here on: no allocation, no stdio, no locks.
namespace kelvo {
namespace {

constinit CrashHandlerState gState{};

struct ProgramState {
    std::uint64_t pc = 0;
    std::uint64_t framePointer = 0;
};

ProgramState ReadRegisters(const void* context, CrashFacts& facts) {
    ProgramState program;
    facts.registerCount = 0;
#if defined(__x86_64__)
    const auto* uc = static_cast<const ucontext_t*>(context);
    const greg_t* g = uc->uc_mcontext.gregs;
    const struct {
        const char* name;
        int index;
    } order[] = {{"RAX", REG_RAX}, {"RBX", REG_RBX}, {"RCX", REG_RCX},   {"RDX", REG_RDX}, {"RSI", REG_RSI},
                 {"RDI", REG_RDI}, {"RSP", REG_RSP}, {"RBP", REG_RBP},   {"R8", REG_R8},   {"R9", REG_R9},
                 {"R10", REG_R10}, {"R11", REG_R11}, {"R12", REG_R12},   {"R13", REG_R13}, {"R14", REG_R14},
                 {"R15", REG_R15}, {"RIP", REG_RIP}, {"EFlags", REG_EFL}};
    for (const auto& r : order) {
        facts.registers[facts.registerCount++] = {r.name, static_cast<std::uint64_t>(g[r.index])};
    }
    facts.registersPerLine = 4;
    program.pc = static_cast<std::uint64_t>(g[REG_RIP]);
    program.framePointer = static_cast<std::uint64_t>(g[REG_RBP]);
#else
    (void)context;
#endif
    return program;
}

// Whether a segmentation fault was a read or a write: the page-fault error code of x86-64.
CrashAccess FaultAccess(const void* context) {
#if defined(__x86_64__)
    const auto* uc = static_cast<const ucontext_t*>(context);
    constexpr greg_t kPageFault = 14;
    if (uc->uc_mcontext.gregs[REG_TRAPNO] != kPageFault) return CrashAccess::Unknown;
    return (uc->uc_mcontext.gregs[REG_ERR] & 2) != 0 ? CrashAccess::Write : CrashAccess::Read;
#else
    (void)context;
    return CrashAccess::Unknown;
#endif
}

int OpenReportFile(CrashHandlerState& state) {
    ::mkdir(state.dumpFolder, 0755);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const CivilTime local = CivilTimeFromSeconds(static_cast<std::int64_t>(now.tv_sec) + state.utcOffsetSeconds);
    // An earlier report of the same second keeps its file.
    for (int attempt = 1; attempt <= 20; ++attempt) {
        char path[kCrashPathMax + 64];
        FixedText name(path, sizeof path);
        name.Append(state.dumpFolder);
        name.Append("/");
        FormatReportFileName(local, attempt, name);
        if (name.Truncated()) return -1;
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void WriteCrashReport(int signal, const siginfo_t* info, const void* context, CrashHandlerState& state) {
    // If the file cannot be created nothing else is worth doing.
    const int fd = OpenReportFile(state);
    if (fd < 0) return;
    utsname system{};
    const bool haveSystem = ::uname(&system) == 0;
    CrashFacts& facts = state.facts;
    facts.systemRelease = haveSystem ? system.release : "";
    facts.systemVersion = haveSystem ? system.version : "";
    facts.machine = haveSystem ? system.machine : "";
    facts.process = state.process;
    facts.version = state.version;
    CollectCrashFacts(signal, info, context, state, facts);
    FixedText text(state.report, sizeof state.report);
    FormatCrashReport(facts, text);
    WriteAll(fd, text.View());
    ::fsync(fd);
    ::close(fd);
}

void WaitForOtherWriter(CrashHandlerState& state) {
    // The thread writing ends the process when done; give it a few seconds in case it hangs.
    for (int i = 0; i < 50 && state.writer.load() != 0; ++i) {
        timespec pause{0, 100'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

void RaiseWithDefaultAction(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    // Blocked while this handler runs: delivered, with the default action, when it returns.
    // A hardware fault also recurs when its instruction runs again.
    ::raise(signal);
}

}  // namespace

CrashHandlerState& CrashState() { return gState; }

void CollectCrashFacts(int signal, const siginfo_t* info, const void* context, CrashHandlerState& state,
                       CrashFacts& facts) {
    facts.hasFault = context != nullptr;
    facts.signal = signal;
    facts.code = info != nullptr ? info->si_code : 0;
    facts.hasFaultAddress = false;
    facts.access = CrashAccess::Unknown;
    facts.instructionCount = 0;
    facts.frameCount = 0;
    if (context == nullptr) return;
    const ProgramState program = ReadRegisters(context, facts);
    // si_addr only means something when the kernel raised the fault (a positive code).
    if (signal == SIGSEGV && info != nullptr && info->si_code > 0) {
        facts.hasFaultAddress = true;
        facts.faultAddress = reinterpret_cast<std::uint64_t>(info->si_addr);
        facts.access = FaultAccess(context);
    }
    facts.instructionCount = ReadMemorySafely(program.pc, facts.instruction, sizeof facts.instruction, state.probePipe);
    if (!UnwindCrashStack(program.pc, state.utcOffsetSeconds, state.probePipe, facts)) {
        WalkCrashStack(program.pc, program.framePointer, state.utcOffsetSeconds, state.probePipe, facts);
    }
}

void HandleCrashSignal(int signal, siginfo_t* info, void* context) {
    CrashHandlerState& state = CrashState();
    const int self = static_cast<int>(::gettid());
    int expected = 0;
    if (state.writer.compare_exchange_strong(expected, self)) {
        WriteCrashReport(signal, info, context, state);
    } else if (expected != self) {
        WaitForOtherWriter(state);
    }
    // A fault inside the writer itself (expected == self) ends here without a second report.
    RaiseWithDefaultAction(signal);
}

}  // namespace kelvo
