#pragma once
// Reading memory that may be unmapped, and the call stack by the frame-pointer chain; both
// without faulting, from inside a signal handler.
#include <cstddef>
#include <cstdint>

#include "app/crash_report_format.h"

namespace kelvo {

// Copies up to `size` bytes from `address`; returns how many could be read (the readable
// start of the range), 0 for unmapped memory. Uses process_vm_readv, or a pipe where that
// call is not allowed. `probePipe` is a pipe's two ends opened beforehand, or -1s.
std::size_t ReadMemorySafely(std::uint64_t address, void* out, std::size_t size, const int (&probePipe)[2]);
// The fallback alone: a write into a pipe fails with EFAULT instead of faulting.
std::size_t ReadMemoryThroughPipe(std::uint64_t address, void* out, std::size_t size, const int (&probePipe)[2]);

// Fills facts.frames: the fault's own frame at `pc`, then the return addresses along the saved
// frame pointers from `framePointer`, at most kCrashMaxFrames in all. Stops at the first
// unreadable frame, a null or unreadable return address, or a chain that does not climb.
void WalkCrashStack(std::uint64_t pc, std::uint64_t framePointer, std::int64_t utcOffsetSeconds,
                    const int (&probePipe)[2], CrashFacts& facts);

// Fills facts.frames by the unwind tables (libgcc's unwinder), which step through frames without
// a frame pointer (the C library's, the toolkit's) and through the signal trampoline: the frames
// of the signal handler are passed over until the fault's own frame at `pc`. False, with nothing
// filled, when the unwinder does not reach that frame (the caller then walks the frame pointers).
// Called from the signal handler: it allocates nothing, but reads the loader's list of modules.
bool UnwindCrashStack(std::uint64_t pc, std::int64_t utcOffsetSeconds, const int (&probePipe)[2], CrashFacts& facts);

// Runs the unwinder once, so that its first use inside a signal handler finds it bound and ready.
void PrepareCrashUnwinder();

}  // namespace kelvo
