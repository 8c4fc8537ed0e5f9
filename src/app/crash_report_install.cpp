/*
 * Sets up crash reporting once at start-up. It fills the global handler state with everything the
 * signal handler must not compute itself: the dump folder, the version, the executable path, the
 * UTC offset and a probe pipe. It also gives the calling thread an alternate signal stack and
 * warms up the unwinder, and only then registers HandleCrashSignal for each crash signal. The
 * state is therefore complete before any of those signals can reach the handler.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>

#include "app/crash_report.h"
#include "app/crash_report_handler.h"
#include "app/crash_report_stack.h"

namespace kelvo {
namespace {

constexpr std::size_t kAlternateStackSize = 128 * 1024;

void CopyText(std::string_view text, char* out, std::size_t capacity) {
    // One byte is kept for the terminator, so capacity must be at least 1; longer text is cut,
    // e.g. 200 bytes into a 128-byte field keep 127 characters.
    const std::size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// A stack overflow can only be reported from a stack of its own. One that is there already
// (ours from an earlier call, or a sanitizer's) is kept when it is large enough.
bool SetUpAlternateStack() {
    stack_t current{};
    // sigaltstack acts on the calling thread only, so only this thread gets an overflow-safe stack
    // here.
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0 &&
        current.ss_size >= kAlternateStackSize) {
        return true;
    }
    void* memory = ::mmap(nullptr, kAlternateStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return false;
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = kAlternateStackSize;
    if (::sigaltstack(&stack, nullptr) != 0) {
        ::munmap(memory, kAlternateStackSize);
        return false;
    }
    return true;  // stays for the life of the thread
}

std::int64_t LocalUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr) return 0;
    // tm_gmtoff includes any summer time in effect at this moment, and the handler adds it to the
    // epoch seconds.
    return local.tm_gmtoff;
}

}  // namespace

bool InstallCrashHandlers(const std::filesystem::path& dumpFolder, std::string_view version) {
    CrashHandlerState& state = CrashState();
    const std::string folder = dumpFolder.string();
    // The size check leaves room for the terminator, so the CopyText below never cuts the folder.
    if (folder.empty() || folder.size() >= sizeof state.dumpFolder) return false;
    if (!SetUpAlternateStack()) return false;

    CopyText(folder, state.dumpFolder, sizeof state.dumpFolder);
    CopyText(version, state.version, sizeof state.version);
    std::error_code ec;
    // On failure ec is set and the path is empty, so the report's process name is then empty.
    CopyText(std::filesystem::read_symlink("/proc/self/exe", ec).string(), state.process, sizeof state.process);
    state.utcOffsetSeconds = LocalUtcOffset();
    // The pipe is made only once, and a second call keeps the first one; non-blocking means a
    // probe write into a full pipe fails instead of waiting.
    if (state.probePipe[0] < 0 && ::pipe2(state.probePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        state.probePipe[0] = state.probePipe[1] = -1;  // process_vm_readv alone then
    }

    PrepareCrashUnwinder();
    struct sigaction action {};
    action.sa_sigaction = HandleCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kCrashSignals) ::sigaction(signal, &action, nullptr);
    return true;
}

}  // namespace kelvo
