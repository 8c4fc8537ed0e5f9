/*
 * UnshownCrashReport is checked against temporary folders. It looks at the files whose names have
 * the report form and returns the newest one, but only when that file comes after the last report
 * shown. A report of the same second with a "-N" suffix counts as later than the plain name. An
 * empty folder, non-report files or a missing folder give nothing.
 */
#include "app/crash_report_notice.h"

#include <gtest/gtest.h>

#include "fixtures/temp_dir.h"

namespace kelvo {
namespace {

using image_test::TempDir;

TEST(CrashReportNotice, TheNewestReportNotShownYet) {
    struct Case {
        std::vector<std::string> files;
        std::string lastShown;
        std::string expected;  // empty: nothing to tell
    };
    // The last case holds a report older than the one last shown, so it is not offered again.
    const std::vector<Case> cases = {
        {{}, "", ""},
        {{"2026-12-13 031832.txt"}, "", "2026-12-13 031832.txt"},
        {{"2026-12-13 031832.txt"}, "2026-12-13 031832.txt", ""},
        {{"2026-12-13 031832.txt", "2027-01-02 000001.txt", "2026-12-14 120000.txt"}, "", "2027-01-02 000001.txt"},
        // A second report of the same second comes later than the first.
        {{"2026-12-13 031832.txt", "2026-12-13 031832-2.txt"}, "2026-12-13 031832.txt", "2026-12-13 031832-2.txt"},
        {{"2026-12-13 031832-2.txt", "2026-12-13 031832.txt"}, "", "2026-12-13 031832-2.txt"},
        // Other files in the folder are no reports.
        {{"notes.txt", "2026-12-13 031832.dmp"}, "", ""},
        {{"2026-12-13 031832.txt"}, "2026-12-14 000000.txt", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Every file gets the same content, so only the names decide the result.
        for (const std::string& name : c.files) dir.Write(name, "report");
        const auto found = UnshownCrashReport(dir.path(), c.lastShown);
        EXPECT_EQ(found ? found->filename().string() : std::string(), c.expected) << c.lastShown;
    }
    // A folder that is not there gives an empty result.
    EXPECT_FALSE(UnshownCrashReport("/nonexistent/Dump", ""));
}

}  // namespace
}  // namespace kelvo
