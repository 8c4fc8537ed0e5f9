#pragma once
// Which loaded file holds an address, read from /proc/self/maps with plain system calls only,
// so that it can run inside a signal handler.
#include <cstdint>

#include "app/crash_report_format.h"

namespace kelvo {

// Fills `module` (path, load address) when a file mapping holds `address`; `found` stays false
// for anonymous memory, the heap and stacks, and when the maps file cannot be read.
void FindCrashModule(std::uint64_t address, CrashModule& module);

// Adds the file's modification date, moved to local time by `utcOffsetSeconds`.
void AddCrashModuleDate(CrashModule& module, std::int64_t utcOffsetSeconds);

}  // namespace kelvo
