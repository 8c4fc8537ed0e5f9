/*
 * Collects the crash's call stack and reads possibly unmapped memory without faulting.
 * UnwindCrashStack walks the unwind tables, passing over the handler's own frames until it reaches
 * the faulting pc. It then builds the frames and reads each caller's argument words at the CFA of
 * the frame below it. When that walk does not reach the pc, the handler falls back to
 * WalkCrashStack, which follows saved frame pointers. Each frame gets its module and date from the
 * maps file, and every memory read goes through ReadMemorySafely.
 */
#include "app/crash_report_stack.h"

#include <sys/uio.h>
#include <unistd.h>
#include <unwind.h>

#include <cerrno>

#include "app/crash_report_modules.h"

namespace kelvo {
namespace {

CrashFrame& AddFrame(CrashFacts& facts, std::uint64_t address, std::int64_t utcOffsetSeconds) {
    // There is no bound check here: both callers stop at kCrashMaxFrames before adding a frame.
    CrashFrame& frame = facts.frames[facts.frameCount++];
    frame.address = address;
    frame.hasArguments = false;
    FindCrashModule(address, frame.module);
    AddCrashModuleDate(frame.module, utcOffsetSeconds);
    return frame;
}

// The unwinder's walk: frames from the fault's own on, each with the canonical frame address
// of the frame before it (where the stack words after its return address begin).
struct UnwindWalk {
    std::uint64_t pc = 0;
    bool reached = false;
    std::size_t count = 0;
    std::uint64_t address[kCrashMaxFrames] = {};
    std::uint64_t calleeCfa[kCrashMaxFrames] = {};
    std::uint64_t lastCfa = 0;
};

_Unwind_Reason_Code UnwindStep(_Unwind_Context* context, void* argument) {
    auto& walk = *static_cast<UnwindWalk*>(argument);
    // The fault's frame gives the faulting instruction itself, the others their return address.
    int beforeInstruction = 0;
    const std::uint64_t ip = _Unwind_GetIPInfo(context, &beforeInstruction);
    const std::uint64_t cfa = _Unwind_GetCFA(context);
    // The frames of the handler itself come first; the interrupted frame starts at the fault.
    if (!walk.reached && ip != walk.pc) return _URC_NO_REASON;
    // A zero ip after the fault's frame means the unwinder has run out of frames.
    if (ip == 0) return _URC_END_OF_STACK;
    walk.reached = true;
    walk.address[walk.count] = ip;
    // lastCfa is 0 before the first recorded frame, so frame 0's calleeCfa is 0, and
    // UnwindCrashStack never reads it.
    walk.calleeCfa[walk.count] = walk.lastCfa;
    walk.lastCfa = cfa;
    // Ending at kCrashMaxFrames keeps the fixed arrays from overflowing.
    return ++walk.count == kCrashMaxFrames ? _URC_END_OF_STACK : _URC_NO_REASON;
}

_Unwind_Reason_Code CountStep(_Unwind_Context*, void* argument) {
    ++*static_cast<int*>(argument);
    return _URC_NO_REASON;
}

}  // namespace
std::size_t ReadMemoryThroughPipe(std::uint64_t address, void* out, std::size_t size, const int (&probePipe)[2]) {
    if (probePipe[0] < 0 || probePipe[1] < 0) return 0;
    // Aligned word by word, so no write spans two pages: one that meets an unreadable byte
    // fails as a whole.
    std::size_t done = 0;
    while (done < size) {
        // Example: address 0x1003 with size 16 reads 5 bytes up to 0x1008, then 8, then the last
        // 3.
        const std::size_t toBoundary = 8 - (address + done) % 8;
        const std::size_t chunk = size - done < toBoundary ? size - done : toBoundary;
        const ssize_t written = ::write(probePipe[1], reinterpret_cast<const void*>(address + done), chunk);
        if (written <= 0) break;
        const ssize_t got = ::read(probePipe[0], static_cast<char*>(out) + done, static_cast<std::size_t>(written));
        // A short read stops the loop, so done counts only bytes actually copied into out.
        if (got != written) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::size_t ReadMemorySafely(std::uint64_t address, void* out, std::size_t size, const int (&probePipe)[2]) {
    if (size == 0) return 0;
    iovec local{out, size};
    iovec remote{reinterpret_cast<void*>(address), size};
    // A partial copy returns the length of the readable start. EFAULT means the first byte is
    // unreadable, and any other error falls back to the pipe.
    const ssize_t got = ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EFAULT) return 0;
    return ReadMemoryThroughPipe(address, out, size, probePipe);
}

void WalkCrashStack(std::uint64_t pc, std::uint64_t framePointer, std::int64_t utcOffsetSeconds,
                    const int (&probePipe)[2], CrashFacts& facts) {
    facts.frameCount = 0;
    auto add = [&](std::uint64_t address) -> CrashFrame& { return AddFrame(facts, address, utcOffsetSeconds); };
    add(pc);
    std::uint64_t fp = framePointer;
    while (facts.frameCount < kCrashMaxFrames) {
        // [fp] saved frame pointer, [fp + 8] return address, then the caller's stack words.
        std::uint64_t words[2 + kCrashFrameArguments] = {};
        // A null or misaligned frame pointer ends the walk.
        if (fp == 0 || fp % sizeof(std::uint64_t) != 0) break;
        const std::size_t got = ReadMemorySafely(fp, words, sizeof words, probePipe);
        if (got < 2 * sizeof(std::uint64_t)) break;
        const std::uint64_t next = words[0];
        const std::uint64_t returnAddress = words[1];
        unsigned char code = 0;
        // The byte just before a return address belongs to the call instruction, so it must be
        // readable code; otherwise the chain is taken as ended.
        if (returnAddress == 0 || ReadMemorySafely(returnAddress - 1, &code, 1, probePipe) != 1) break;
        CrashFrame& frame = add(returnAddress);
        if (got == sizeof words) {
            frame.hasArguments = true;
            for (std::size_t i = 0; i < kCrashFrameArguments; ++i) frame.arguments[i] = words[2 + i];
        }
        // The caller's frame must lie higher on the stack; a chain that stays or falls back would
        // repeat or loop.
        if (next <= fp) break;
        fp = next;
    }
}

bool UnwindCrashStack(std::uint64_t pc, std::int64_t utcOffsetSeconds, const int (&probePipe)[2], CrashFacts& facts) {
    UnwindWalk walk;
    walk.pc = pc;
    _Unwind_Backtrace(UnwindStep, &walk);
    if (!walk.reached || walk.count == 0) return false;
    facts.frameCount = 0;
    for (std::size_t i = 0; i < walk.count; ++i) {
        CrashFrame& frame = AddFrame(facts, walk.address[i], utcOffsetSeconds);
        // The fault's own frame has no callee frame below it, so it gets no argument words.
        if (i == 0) continue;
        std::uint64_t words[kCrashFrameArguments] = {};
        if (ReadMemorySafely(walk.calleeCfa[i], words, sizeof words, probePipe) == sizeof words) {
            frame.hasArguments = true;
            for (std::size_t k = 0; k < kCrashFrameArguments; ++k) frame.arguments[k] = words[k];
        }
    }
    return true;
}

void PrepareCrashUnwinder() {
    int frames = 0;
    // The count is discarded; only the run itself matters.
    _Unwind_Backtrace(CountStep, &frames);
}

}  // namespace kelvo
