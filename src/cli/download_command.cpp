/*
 * Runs the download command on one or more serial ports at once, and lists the serial ports.
 * RunDownloadImage builds one PortDownload per port; all of them share the image, the cancel
 * token, a mutex and a condition variable. RunSideBySide then starts them, redraws progress from
 * the calling thread about every 100 ms until all have finished, and joins them. Meanwhile
 * ScopedInterruptCancel sends SIGINT, SIGTERM and SIGHUP to the token and ignores SIGPIPE, then
 * restores the old handlers. Each port's result is printed, as a table when there are several
 * ports, and folded into one command result.
 */
#include "cli/download_command.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <vector>

#include "cli/download_progress.h"
#include "serial/cancel_token.h"
#include "serial/port_list.h"
#include "support/terminal_text.h"

namespace kelvo {
namespace {

// The token a Ctrl-C cancels, and the signal that did; a signal handler can reach nothing else.
std::atomic<CancelToken*> g_interruptToken{nullptr};
// Set by the handler; 0 means no stop signal since the last guard was made.
std::atomic<int> g_receivedSignal{0};

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnInterrupt(int signal) {
    g_receivedSignal.store(signal);
    // A signal with no token installed still records its number.
    if (CancelToken* token = g_interruptToken.load()) token->Cancel();
}

// Starts every download, draws their progress until all have ended, and joins them.
void RunSideBySide(std::vector<std::unique_ptr<PortDownload>>& downloads, ProgressPrinter& progress, std::mutex& mutex,
                   std::condition_variable& finishedChanged) {
    for (auto& d : downloads) d->Start();
    const auto allFinished = [&] {
        return std::all_of(downloads.begin(), downloads.end(), [](const auto& d) { return d->finished(); });
    };
    for (bool done = false; !done;) {
        {
            std::unique_lock lock(mutex);
            // With the predicate, wait_for returns early once a worker's notification finds all
            // finished, and otherwise after 100 ms, so progress keeps redrawing while ports are
            // busy.
            done = finishedChanged.wait_for(lock, std::chrono::milliseconds(100), allFinished);
        }
        // Progress is drawn once more after all have finished, so the final state shows before
        // Finish.
        std::vector<PortProgress> now;
        for (const auto& d : downloads) now.push_back(d->progress());
        progress.Update(now);
    }
    for (auto& d : downloads) d->Join();
    progress.Finish();
}

// The closing table of several downloads: port, time and result, one line each. The result comes
// last, so that its Chinese text does not upset the columns.
void PrintSummary(std::ostream& out, const std::vector<PortDownloadResult>& results) {
    // The port column is at least as wide as the heading "port" and grows to the longest sanitized
    // port name.
    std::size_t width = 4;
    for (const auto& r : results) width = std::max(width, TerminalSafe(r.port).size());
    const auto row = [&](const std::string& port, const std::string& time, const std::string& result) {
        out << std::left << std::setw(static_cast<int>(width)) << port << "  " << std::right << std::setw(8) << time
            << "  " << result << "\n";
    };
    row("port", "time", "result");
    for (const auto& r : results) {
        std::ostringstream took;
        took << std::fixed << std::setprecision(1) << r.took.count() << " s";
        // A 2.345 s run shows as "2.3 s", right-aligned in eight columns.
        row(TerminalSafe(r.port), took.str(), r.exitCode == 0 ? "ok " + r.report : "failed: " + r.failure);
    }
    out.flush();
}

// The command's result from every port's: the first failure's code, every failed port named.
DownloadCommandResult Combine(std::vector<PortDownloadResult> results) {
    DownloadCommandResult combined;
    std::vector<std::string> failed;
    for (const auto& r : results) {
        if (r.exitCode == 0) continue;
        // Only the first failing port's code is kept: with A ok, B code 3 and C code 2, the result
        // is 3 and the text reads "download failed on 2 of 3 ports: B C".
        if (combined.exitCode == 0) combined.exitCode = r.exitCode;
        failed.push_back(TerminalSafe(r.port));
    }
    if (!failed.empty()) {
        combined.failure =
            "download failed on " + std::to_string(failed.size()) + " of " + std::to_string(results.size()) + " ports:";
        for (const auto& port : failed) combined.failure += " " + port;
    }
    combined.ports = std::move(results);
    return combined;
}

}  // namespace

// The previous actions, one per stop signal in kStopSignals order, plus the one for SIGPIPE.
struct ScopedInterruptCancel::Saved {
    struct sigaction previous[std::size(kStopSignals)]{};
    struct sigaction previousPipe {};
};

ScopedInterruptCancel::ScopedInterruptCancel(CancelToken& token) : saved_(std::make_unique<Saved>()) {
    // The signal number is reset and the token published before any handler goes in, so a signal
    // right after installation finds the token.
    g_receivedSignal.store(0);
    g_interruptToken.store(&token);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking call returns and notices the token
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &action, &saved_->previous[i]);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // SIGPIPE is ignored so that a write to a closed pipe fails with an error instead of ending
    // the process.
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &saved_->previousPipe);
}

ScopedInterruptCancel::~ScopedInterruptCancel() {
    // Handlers are restored before the token is cleared, so the guard's handler is gone when the
    // pointer is.
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &saved_->previous[i], nullptr);
    ::sigaction(SIGPIPE, &saved_->previousPipe, nullptr);
    g_interruptToken.store(nullptr);
}

int ScopedInterruptCancel::ReceivedSignal() noexcept { return g_receivedSignal.load(); }

DownloadCommandResult RunDownloadImage(const Bytes& image, const std::string& portPath, std::ostream& out,
                                       CancelToken& cancel) {
    DownloadCommandResult result = RunDownloadImage(image, std::vector<std::string>{portPath}, out, cancel);
    // The single-port form returns that port's own failure text instead of the combined "failed on
    // 1 of 1 ports" line.
    result.failure = result.ports.front().failure;
    return result;
}

DownloadCommandResult RunDownloadImage(const Bytes& image, const std::vector<std::string>& portPaths, std::ostream& out,
                                       CancelToken& cancel) {
    // The guard lasts the whole run, so one Ctrl-C cancels every port through the shared token.
    ScopedInterruptCancel interrupt(cancel);
    // The workers' reports are handed over to this thread, which alone writes to the streams.
    std::mutex mutex;
    std::condition_variable finishedChanged;
    std::vector<std::unique_ptr<PortDownload>> downloads;
    for (const auto& port : portPaths)
        downloads.push_back(std::make_unique<PortDownload>(image, port, cancel, mutex, finishedChanged));
    ProgressPrinter progress(out, IsTerminal(out), portPaths);
    RunSideBySide(downloads, progress, mutex, finishedChanged);

    std::vector<PortDownloadResult> results;
    // Results are taken only after every worker has joined, each with the stop signal, if any,
    // that arrived during the run.
    for (const auto& d : downloads) results.push_back(d->Result(ScopedInterruptCancel::ReceivedSignal()));
    if (results.size() > 1) {
        PrintSummary(out, results);
    } else if (results.size() == 1 && results.front().exitCode == 0) {
        out << results.front().report << "\n";
    }
    return Combine(std::move(results));
}

int RunPorts(std::ostream& out) {
    const auto ports = ListSerialPorts();
    // No ports is a message, not an error: the exit code is 0 either way.
    if (ports.empty()) out << "没有找到串口。\n";
    for (const auto& port : ports) {
        out << port.path;
        if (!port.description.empty()) out << "\t" << port.description;
        out << "\n";
    }
    return 0;
}

}  // namespace kelvo
