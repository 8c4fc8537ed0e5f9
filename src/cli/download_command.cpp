#include "cli/download_command.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <vector>

#include "serial/cancel_token.h"
#include "serial/download_messages.h"
#include "serial/download_worker.h"
#include "serial/port_list.h"

namespace kelvo {
namespace {

// The token a Ctrl-C cancels; a signal handler can reach nothing else.
std::atomic<CancelToken*> g_interruptToken{nullptr};

void OnInterrupt(int) {
    if (CancelToken* token = g_interruptToken.load()) token->Cancel();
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
            out_ << DownloadProgressText(done, total) << " " << percent << "%\n";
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
    struct sigaction previous {};
};

ScopedInterruptCancel::ScopedInterruptCancel(CancelToken& token) : saved_(std::make_unique<Saved>()) {
    g_interruptToken.store(&token);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking call returns and notices the token
    ::sigaction(SIGINT, &action, &saved_->previous);
}

ScopedInterruptCancel::~ScopedInterruptCancel() {
    ::sigaction(SIGINT, &saved_->previous, nullptr);
    g_interruptToken.store(nullptr);
}

int RunDownloadImage(const Bytes& image, const std::string& portPath, std::ostream& out, std::ostream& err,
                     CancelToken& cancel) {
    ScopedInterruptCancel interrupt(cancel);

    // The worker's reports, handed over to this thread, which alone writes to the streams.
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    std::vector<std::string> report;    // texts for `out`
    std::vector<std::string> problems;  // texts for `err`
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
        problems.push_back(text);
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
    // A message other than the completion one (empty image, port not openable) is a failure.
    for (const auto& text : report) (outcome == kResultOk ? out : err) << text << "\n";
    for (const auto& text : problems) err << text << "\n";
    switch (outcome) {
        case kResultOk: return 0;
        case kResultCancelled: err << "下载已取消。\n"; return 130;
        case kResultNoTransfer: return 1;
        default: return outcome;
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
