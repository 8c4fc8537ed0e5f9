/*
 * Turns each port's byte counts into progress output. Update ignores calls made before any port
 * has sent a byte, and calls that change no count. It then either redraws every bar in place on a
 * terminal or prints a line when a port enters a new tenth. The counts last shown are kept in
 * last_ for those comparisons. Finish ends a single-port bar's line so later output starts fresh.
 * IsTerminal picks the mode by matching a stream's buffer against the standard streams.
 */
#include "cli/download_progress.h"

#include <unistd.h>

#include <iostream>

#include "serial/download_messages.h"
#include "support/terminal_text.h"

namespace kelvo {
namespace {

std::uint32_t Percent(const PortProgress& p) {
    // Widened to 64 bits so done * 100 cannot overflow: 3000 of 4000 gives 300000 / 4000 = 75. A
    // total of 0 reads as 0%.
    return p.total == 0 ? 0 : static_cast<std::uint32_t>(std::uint64_t{p.done} * 100 / p.total);
}

bool SameProgress(const std::vector<PortProgress>& a, const std::vector<PortProgress>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].done != b[i].done || a[i].total != b[i].total) return false;
    return true;
}

}  // namespace

bool IsTerminal(const std::ostream& stream) {
    // Only the standard streams are recognised, by their buffers, so any file or string stream
    // counts as not a terminal.
    if (stream.rdbuf() == std::cout.rdbuf()) return ::isatty(STDOUT_FILENO) == 1;
    if (stream.rdbuf() == std::cerr.rdbuf() || stream.rdbuf() == std::clog.rdbuf()) {
        return ::isatty(STDERR_FILENO) == 1;
    }
    return false;
}

ProgressPrinter::ProgressPrinter(std::ostream& out, bool terminal, std::vector<std::string> ports)
    : out_(out), terminal_(terminal), last_(ports.size()) {
    for (const auto& port : ports) ports_.push_back(TerminalSafe(port));
}

std::string ProgressPrinter::Bar(const PortProgress& p) const {
    constexpr std::uint32_t kWidth = 30;
    // Integer division: 75% fills 75 * 30 / 100 = 22 of the 30 cells.
    const std::uint32_t filled = Percent(p) * kWidth / 100;
    const std::string text = p.total == 0 ? DownloadStartText() : DownloadProgressText(p.done, p.total);
    return "[" + std::string(filled, '#') + std::string(kWidth - filled, '-') + "] " + text + " " +
           std::to_string(Percent(p)) + "%";
}

void ProgressPrinter::Update(const std::vector<PortProgress>& now) {
    if (now.size() != ports_.size()) return;
    bool started = false;
    // Nothing is shown until some port has a known total and at least one byte sent.
    for (const auto& p : now) started = started || (p.total != 0 && p.done != 0);
    if (!started || SameProgress(now, last_)) return;
    if (terminal_) {
        Redraw(now);
    } else {
        PrintTenths(now);
    }
    last_ = now;
}

void ProgressPrinter::Redraw(const std::vector<PortProgress>& now) {
    if (ports_.size() == 1) {
        out_ << "\r" << Bar(now[0]) << std::flush;
        drawn_ = true;
        return;
    }
    // Back to the first port's line, then every line anew.
    if (drawn_) out_ << "\x1b[" << ports_.size() << "A";
    // Each line is cleared to its end before being rewritten, so a shorter bar leaves no old text
    // behind.
    for (std::size_t i = 0; i < ports_.size(); ++i) out_ << "\r\x1b[K" << ports_[i] << " " << Bar(now[i]) << "\n";
    out_.flush();
    drawn_ = true;
}

void ProgressPrinter::PrintTenths(const std::vector<PortProgress>& now) {
    for (std::size_t i = 0; i < ports_.size(); ++i) {
        const PortProgress& p = now[i];
        // A port prints only once its first byte is sent, and only when its count moved.
        if (p.total == 0 || p.done == 0 || p.done == last_[i].done) continue;
        // After that first line, a port prints again only when its tenth changes: 45% after 38%
        // prints, 47% after 45% does not.
        if (last_[i].done != 0 && Percent(p) / 10 == Percent(last_[i]) / 10) continue;
        if (ports_.size() > 1) out_ << ports_[i] << ": ";
        out_ << DownloadProgressText(p.done, p.total) << " " << Percent(p) << "%" << std::endl;
    }
}

void ProgressPrinter::Finish() {
    // Only the single-port bar is left without a newline; the lines for several ports already end
    // in one.
    if (drawn_ && ports_.size() == 1) out_ << "\n";
    drawn_ = false;
    out_.flush();
}

}  // namespace kelvo
