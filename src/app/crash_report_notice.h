#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace kelvo {

// The newest crash report in `dumpFolder` that is later than the report named `lastShown` (a
// file name, empty when none was shown yet); nothing when there is none. Reports are ordered by
// the time in their names, and reports of one second by their number.
std::optional<std::filesystem::path> UnshownCrashReport(const std::filesystem::path& dumpFolder,
                                                        const std::string& lastShown);

// What the next start tells about it.
std::string CrashNoticeText(const std::filesystem::path& report);

}  // namespace kelvo
