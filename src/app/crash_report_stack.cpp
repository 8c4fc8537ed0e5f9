#include "app/crash_report_stack.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

#include "app/crash_report_modules.h"

namespace kelvo {
std::size_t ReadMemoryThroughPipe(std::uint64_t address, void* out, std::size_t size, const int (&probePipe)[2]) {
    if (probePipe[0] < 0 || probePipe[1] < 0) return 0;
    // Aligned word by word, so no write spans two pages: one that meets an unreadable byte
    // fails as a whole.
    std::size_t done = 0;
    while (done < size) {
        const std::size_t toBoundary = 8 - (address + done) % 8;
        const std::size_t chunk = size - done < toBoundary ? size - done : toBoundary;
        const ssize_t written = ::write(probePipe[1], reinterpret_cast<const void*>(address + done), chunk);
        if (written <= 0) break;
        const ssize_t got = ::read(probePipe[0], static_cast<char*>(out) + done, static_cast<std::size_t>(written));
        if (got != written) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::size_t ReadMemorySafely(std::uint64_t address, void* out, std::size_t size, const int (&probePipe)[2]) {
    if (size == 0) return 0;
    iovec local{out, size};
    iovec remote{reinterpret_cast<void*>(address), size};
    const ssize_t got = ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EFAULT) return 0;
    return ReadMemoryThroughPipe(address, out, size, probePipe);
}

void WalkCrashStack(std::uint64_t pc, std::uint64_t framePointer, std::int64_t utcOffsetSeconds,
                    const int (&probePipe)[2], CrashFacts& facts) {
    facts.frameCount = 0;
    auto add = [&](std::uint64_t address) -> CrashFrame& {
        CrashFrame& frame = facts.frames[facts.frameCount++];
        frame.address = address;
        frame.hasArguments = false;
        FindCrashModule(address, frame.module);
        AddCrashModuleDate(frame.module, utcOffsetSeconds);
        return frame;
    };
    add(pc);
    std::uint64_t fp = framePointer;
    while (facts.frameCount < kCrashMaxFrames) {
        // [fp] saved frame pointer, [fp + 8] return address, then the caller's stack words.
        std::uint64_t words[2 + kCrashFrameArguments] = {};
        if (fp == 0 || fp % sizeof(std::uint64_t) != 0) break;
        const std::size_t got = ReadMemorySafely(fp, words, sizeof words, probePipe);
        if (got < 2 * sizeof(std::uint64_t)) break;
        const std::uint64_t next = words[0];
        const std::uint64_t returnAddress = words[1];
        unsigned char code = 0;
        if (returnAddress == 0 || ReadMemorySafely(returnAddress - 1, &code, 1, probePipe) != 1) break;
        CrashFrame& frame = add(returnAddress);
        if (got == sizeof words) {
            frame.hasArguments = true;
            for (std::size_t i = 0; i < kCrashFrameArguments; ++i) frame.arguments[i] = words[2 + i];
        }
        if (next <= fp) break;
        fp = next;
    }
}

}  // namespace kelvo
