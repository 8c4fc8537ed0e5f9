#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace kelvo {

// Bytes sent and bytes to send of one port's download, as last read.
struct PortProgress {
    std::uint32_t done = 0;
    std::uint32_t total = 0;
};

// Draws the progress of downloads running side by side. On a terminal every port has one line,
// redrawn in place (a single port keeps its bar on one line with no name); elsewhere a plain line
// per port and tenth, flushed so that a log or a pipe sees the downloads advance.
class ProgressPrinter {
public:
    ProgressPrinter(std::ostream& out, bool terminal, std::vector<std::string> ports);

    // `now` holds one entry per port, in the order of the ports given.
    void Update(const std::vector<PortProgress>& now);
    // Ends the drawing so that what follows starts on a fresh line.
    void Finish();

private:
    std::string Bar(const PortProgress& p) const;
    void Redraw(const std::vector<PortProgress>& now);
    void PrintTenths(const std::vector<PortProgress>& now);

    std::ostream& out_;
    bool terminal_;
    std::vector<std::string> ports_;  // terminal-safe names
    std::vector<PortProgress> last_;
    bool drawn_ = false;
};

// True when `stream` writes to a terminal (standard output or standard error on one).
bool IsTerminal(const std::ostream& stream);

}  // namespace kelvo
