/*
 * Picks the newest crash report the user has not yet been told about by comparing (time, number)
 * pairs parsed from report file names. It also builds the notice text for the next start.
 */
#include "app/crash_report_notice.h"

#include <regex>
#include <utility>

namespace kelvo {
namespace {

// "2026-12-13 031832.txt" → ("2026-12-13 031832", 1); "2026-12-13 031832-3.txt" → (…, 3).
std::optional<std::pair<std::string, int>> ReportOrder(const std::string& name) {
    static const std::regex pattern(R"((\d{4}-\d\d-\d\d \d{6})(?:-(\d{1,3}))?\.txt)");
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) return std::nullopt;
    // A name without a number counts as 1, so "-2.txt" sorts after the plain name of the same
    // second; the fixed-width time string compares correctly as text.
    return std::pair{match[1].str(), match[2].matched ? std::stoi(match[2].str()) : 1};
}

}  // namespace

std::optional<std::filesystem::path> UnshownCrashReport(const std::filesystem::path& dumpFolder,
                                                        const std::string& lastShown) {
    const auto shown = ReportOrder(lastShown);
    std::optional<std::pair<std::string, int>> newest;
    std::optional<std::filesystem::path> found;
    std::error_code ec;
    // With ec given, an unreadable folder yields an empty range and so no report.
    for (const auto& entry : std::filesystem::directory_iterator(dumpFolder, ec)) {
        const auto order = ReportOrder(entry.path().filename().string());
        // When lastShown is empty or not a report name, shown is empty and every report qualifies;
        // otherwise only pairs strictly greater than both shown and the best so far are kept.
        if (!order || !entry.is_regular_file(ec) || (shown && *order <= *shown) || (newest && *order <= *newest)) {
            continue;
        }
        newest = order;
        found = entry.path();
    }
    return found;
}

std::string CrashNoticeText(const std::filesystem::path& report) {
    // A fixed message followed by the report's full path.
    return "上次运行异常结束，错误报告已保存在 " + report.string();
}

}  // namespace kelvo
