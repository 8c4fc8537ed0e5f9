// The progress of downloads side by side: a line per port, redrawn in place on a terminal.
#include "cli/download_progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kelvo {
namespace {

TEST(DownloadProgressTest, ATerminalRedrawsOneLinePerPortInPlace) {
    std::ostringstream out;
    ProgressPrinter printer(out, true, {"/dev/ttyA", "/dev/ttyB"});
    printer.Update({{32, 64}, {0, 64}});
    const std::string first = out.str();
    EXPECT_EQ(first.find("\x1b[2A"), std::string::npos);  // nothing drawn yet to go back to
    EXPECT_NE(first.find("/dev/ttyA [###############---------------] "), std::string::npos) << first;
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 2);
    printer.Update({{64, 64}, {32, 64}});
    const std::string second = out.str().substr(first.size());
    EXPECT_EQ(second.rfind("\x1b[2A", 0), 0u);
    EXPECT_NE(second.find("/dev/ttyB [###############"), std::string::npos) << second;
    printer.Finish();
    EXPECT_EQ(out.str().back(), '\n');
}

// Off a terminal: plain lines, one per port and tenth, named by port when there are several, and
// a port name cannot move the cursor.
TEST(DownloadProgressTest, ALogGetsALinePerPortAndTenth) {
    struct Case {
        std::vector<std::string> ports;
        std::vector<std::vector<PortProgress>> updates;
        std::string expected;
    };
    const Case cases[] = {
        {{"/dev/a"},
         {{{8, 80}}, {{9, 80}}, {{16, 80}}},
         "正在下载数据第8/80字节... 10%\n正在下载数据第16/80字节... 20%\n"},
        {{"/dev/a", "/dev/\x1b[2J"},
         {{{8, 80}, {0, 0}}, {{8, 80}, {80, 80}}},
         "/dev/a: 正在下载数据第8/80字节... 10%\n/dev/\\x1b[2J: 正在下载数据第80/80字节... 100%\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        ProgressPrinter printer(out, false, c.ports);
        for (const auto& u : c.updates) printer.Update(u);
        printer.Finish();
        EXPECT_EQ(out.str(), c.expected);
    }
}

}  // namespace
}  // namespace kelvo
