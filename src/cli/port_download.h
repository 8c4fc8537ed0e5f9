#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "cli/download_progress.h"
#include "serial/download_worker.h"
#include "support/bytes.h"

namespace kelvo {

class CancelToken;

// How the download to one port ended.
struct PortDownloadResult {
    std::string port;
    // 0 only when every frame, the closing one included, was acknowledged; 2, 3, 4 or 7 for those
    // transfer results; 1 when no transfer took place (empty image, port not openable); 128 plus
    // the signal's number when Ctrl-C, SIGTERM or SIGHUP cancelled it.
    int exitCode = 0;
    std::string failure;  // one line saying why, when exitCode is not 0
    std::string report;   // the completion message after a success
    std::chrono::duration<double> took{};
};

// One port's download on a worker thread of its own, and what it reported, kept for the thread
// that prints. Several of them may share one mutex, one condition and one cancel token.
class PortDownload {
public:
    // `finishedChanged` is notified, under `mutex`, when this download ends.
    PortDownload(const Bytes& image, std::string port, CancelToken& cancel, std::mutex& mutex,
                 std::condition_variable& finishedChanged);

    void Start();
    void Join() { worker_.Join(); }
    // Read under the mutex given to the constructor.
    bool finished() const { return finished_; }
    PortProgress progress() const;
    // Once joined; `signal` is the stop signal that cancelled the download, or 0.
    PortDownloadResult Result(int signal) const;

private:
    DownloadNotifications Notifications();

    std::string port_;
    std::mutex& mutex_;
    std::condition_variable& finishedChanged_;
    std::vector<std::string> report_;    // the worker's messages
    std::vector<std::string> problems_;  // result messages of a failure
    std::vector<std::string> details_;   // system error texts behind them
    bool finished_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::duration<double> took_{};
    CDownloadWorker worker_;  // last: its thread uses the members above
};

}  // namespace kelvo
