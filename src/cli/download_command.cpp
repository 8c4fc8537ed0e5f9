#include "cli/download_command.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <iterator>
#include <mutex>
#include <vector>

#include "serial/cancel_token.h"
#include "serial/download_messages.h"
#include "serial/download_worker.h"
#include "serial/port_list.h"

namespace kelvo {
namespace {

// The token a Ctrl-C cancels, and the signal that did; a signal handler can reach nothing else.
std::atomic<CancelToken*> g_interruptToken{nullptr};
std::atomic<int> g_receivedSignal{0};

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnInterrupt(int signal) {
    g_receivedSignal.store(signal);
    if (CancelToken* token = g_interruptToken.load()) token->Cancel();
}

// The failure line: the outcome's message first, details after it.
std::string JoinFailure(const std::vector<std::string>& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i == 1) line += " (";
        if (i > 1) line += "; ";
        line += texts[i];
    }
    return texts.size() > 1 ? line + ")" : line;
}

bool IsTerminal(const std::ostream& stream) {
    if (stream.rdbuf() == std::cout.rdbuf()) return ::isatty(STDOUT_FILENO) == 1;
    if (stream.rdbuf() == std::cerr.rdbuf() || stream.rdbuf() == std::clog.rdbuf()) {
        return ::isatty(STDERR_FILENO) == 1;
    }
    return false;
}

// Draws the download's progress: one redrawn bar on a terminal, a line per tenth elsewhere.
class ProgressPrinter {
public:
    ProgressPrinter(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

    void Update(std::uint32_t done, std::uint32_t total) {
        if (total == 0 || done == 0) return;
        const std::uint32_t percent = static_cast<std::uint32_t>(std::uint64_t{done} * 100 / total);
        if (terminal_) {
            if (done == lastDone_) return;
            constexpr std::uint32_t kWidth = 30;
            const std::uint32_t filled = percent * kWidth / 100;
            out_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '-') << "] "
                 << DownloadProgressText(done, total) << " " << percent << "%" << std::flush;
            drawn_ = true;
        } else if (percent / 10 != lastPercent_ / 10 || lastDone_ == 0) {
            // Flushed, so a log or a pipe sees the download advance.
            out_ << DownloadProgressText(done, total) << " " << percent << "%" << std::endl;
        }
        lastDone_ = done;
        lastPercent_ = percent;
    }

    // Ends the bar's line so that what follows starts on a fresh one.
    void Finish() {
        if (drawn_) out_ << "\n";
        drawn_ = false;
        out_.flush();
    }

private:
    std::ostream& out_;
    bool terminal_;
    bool drawn_ = false;
    std::uint32_t lastDone_ = 0;
    std::uint32_t lastPercent_ = 0;
};

}  // namespace

struct ScopedInterruptCancel::Saved {
    struct sigaction previous[std::size(kStopSignals)]{};
    struct sigaction previousPipe {};
};

ScopedInterruptCancel::ScopedInterruptCancel(CancelToken& token) : saved_(std::make_unique<Saved>()) {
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
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &saved_->previousPipe);
}

ScopedInterruptCancel::~ScopedInterruptCancel() {
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &saved_->previous[i], nullptr);
    ::sigaction(SIGPIPE, &saved_->previousPipe, nullptr);
    g_interruptToken.store(nullptr);
}

int ScopedInterruptCancel::ReceivedSignal() noexcept { return g_receivedSignal.load(); }

DownloadCommandResult RunDownloadImage(const Bytes& image, const std::string& portPath, std::ostream& out,
                                       CancelToken& cancel) {
    ScopedInterruptCancel interrupt(cancel);

    // The worker's reports, handed over to this thread, which alone writes to the streams.
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    std::vector<std::string> report;    // texts for `out`
    std::vector<std::string> problems;  // result messages of a failure
    std::vector<std::string> details;   // system error texts behind them
    DownloadNotifications notify;
    notify.message = [&](const std::string& text, const std::string&) {
        std::lock_guard lock(mutex);
        report.push_back(text);
    };
    notify.result = [&](int code) {
        std::lock_guard lock(mutex);
        problems.push_back(ResultMessage(code));
    };
    notify.diagnostic = [&](const std::string& text) {
        std::lock_guard lock(mutex);
        details.push_back(text);
    };
    notify.finished = [&](int) {
        std::lock_guard lock(mutex);
        finished = true;
        finishedChanged.notify_all();
    };

    CDownloadWorker worker(image, portPath, notify, cancel);
    ProgressPrinter progress(out, IsTerminal(out));
    worker.Start();
    for (bool done = false; !done;) {
        {
            std::unique_lock lock(mutex);
            done = finishedChanged.wait_for(lock, std::chrono::milliseconds(100), [&] { return finished; });
        }
        progress.Update(worker.progress().done, worker.progress().total);
    }
    worker.Join();
    progress.Finish();

    const int outcome = worker.outcome();
    if (outcome == kResultOk) {
        for (const auto& text : report) out << text << "\n";
        return {};
    }
    // A message other than the completion one (empty image, port not openable) is a failure.
    std::vector<std::string> texts = report;
    texts.insert(texts.end(), problems.begin(), problems.end());
    texts.insert(texts.end(), details.begin(), details.end());
    switch (outcome) {
        case kResultCancelled: {
            const int signal = ScopedInterruptCancel::ReceivedSignal();
            return {128 + (signal != 0 ? signal : SIGINT), "下载已取消。"};
        }
        case kResultNoTransfer: return {1, JoinFailure(texts)};
        default: return {outcome, JoinFailure(texts)};
    }
}

int RunPorts(std::ostream& out) {
    const auto ports = ListSerialPorts();
    if (ports.empty()) out << "没有找到串口。\n";
    for (const auto& port : ports) {
        out << port.path;
        if (!port.description.empty()) out << "\t" << port.description;
        out << "\n";
    }
    return 0;
}

}  // namespace kelvo
