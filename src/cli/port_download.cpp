/*
 * Runs one port's download on a worker and gathers, under the shared mutex, what the worker
 * reports. That covers completion messages, result messages and diagnostics. When the worker
 * finishes, the elapsed time is stored, the finished flag is set and the shared condition variable
 * is signalled. Result turns the worker's outcome into an exit code and, on failure, a one-line
 * reason.
 */
#include "cli/port_download.h"

#include <signal.h>

#include "serial/download_messages.h"

namespace kelvo {
namespace {

// The failure line: the outcome's message first, details after it.
std::string JoinFailure(const std::vector<std::string>& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // ["A", "B", "C"] gives "A (B; C)", one text gives "A", and none gives "".
        if (i == 1) line += " (";
        if (i > 1) line += "; ";
        line += texts[i];
    }
    return texts.size() > 1 ? line + ")" : line;
}

}  // namespace

PortDownload::PortDownload(const Bytes& image, std::string port, CancelToken& cancel, std::mutex& mutex,
                           std::condition_variable& finishedChanged)
    : port_(std::move(port)),
      mutex_(mutex),
      finishedChanged_(finishedChanged),
      worker_(image, port_, Notifications(), cancel) {}

void PortDownload::Start() {
    // Recorded before the worker starts, so the finished callback measures the whole run.
    start_ = std::chrono::steady_clock::now();
    worker_.Start();
}

PortProgress PortDownload::progress() const {
    return {worker_.progress().done.load(), worker_.progress().total.load()};
}

PortDownloadResult PortDownload::Result(int signal) const {
    PortDownloadResult r{port_, 0, {}, {}, took_};
    const int outcome = worker_.outcome();
    if (outcome == kResultOk) {
        // On success the report is the last message received.
        if (!report_.empty()) r.report = report_.back();
        return r;
    }
    if (outcome == kResultCancelled) {
        // A missing signal counts as SIGINT: SIGTERM (15) gives 143, no signal gives 130.
        r.exitCode = 128 + (signal != 0 ? signal : SIGINT);
        r.failure = "下载已取消。";
        return r;
    }
    // A message other than the completion one (empty image, port not openable) is a failure.
    std::vector<std::string> texts = report_;
    texts.insert(texts.end(), problems_.begin(), problems_.end());
    texts.insert(texts.end(), details_.begin(), details_.end());
    // No transfer maps to 1; any other failure outcome is the exit code itself.
    r.exitCode = outcome == kResultNoTransfer ? 1 : outcome;
    r.failure = JoinFailure(texts);
    return r;
}

DownloadNotifications PortDownload::Notifications() {
    DownloadNotifications notify;
    notify.message = [this](const std::string& text, const std::string&) {
        std::lock_guard lock(mutex_);
        report_.push_back(text);
    };
    notify.result = [this](int code) {
        std::lock_guard lock(mutex_);
        problems_.push_back(ResultMessage(code));
    };
    notify.diagnostic = [this](const std::string& text) {
        std::lock_guard lock(mutex_);
        details_.push_back(text);
    };
    notify.finished = [this](int) {
        std::lock_guard lock(mutex_);
        // Elapsed time is measured from Start.
        took_ = std::chrono::steady_clock::now() - start_;
        finished_ = true;
        // Waiters are woken while the lock is still held, after the flag is set.
        finishedChanged_.notify_all();
    };
    return notify;
}

}  // namespace kelvo
