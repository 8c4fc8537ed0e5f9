#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "serial/cancel_token.h"
#include "serial/download_protocol.h"
#include "serial/panel_link.h"
#include "serial/panel_side.h"
#include "serial/pty_pair.h"

namespace kelvo::test {

// A virtual panel on a pseudo-terminal, served on a thread of its own for one test.
class PanelHarness {
public:
    explicit PanelHarness(PanelOptions options = {}) : side_(options) {
        PanelLinkCallbacks callbacks;
        callbacks.event = [this](const PanelEvent& ev) {
            std::lock_guard lock(mutex_);
            events_.push_back(ev);
        };
        callbacks.image = [this](const Bytes& image, const PanelStats&) {
            std::lock_guard lock(mutex_);
            images_.push_back(image);
        };
        thread_ = std::thread([this, callbacks] { end_ = RunPanelLink(pty_, side_, stop_, false, callbacks); });
    }
    ~PanelHarness() { Stop(); }

    // The port the editor's side opens.
    const std::string& path() const { return pty_.slavePath(); }
    // The pseudo-terminal's own descriptor of that port, for reading its line settings.
    int slaveFd() const { return pty_.slave(); }

    void Stop() {
        stop_.Cancel();
        if (thread_.joinable()) thread_.join();
    }

    std::vector<PanelEvent> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<Bytes> Frames() const {
        std::vector<Bytes> frames;
        for (const auto& ev : Events()) frames.push_back(ev.frame);
        return frames;
    }
    std::vector<Bytes> Images() const {
        std::lock_guard lock(mutex_);
        return images_;
    }
    PanelLinkEnd end() const { return end_; }

private:
    CPtyPair pty_;
    CPanelSide side_;
    CancelToken stop_;
    mutable std::mutex mutex_;
    std::vector<PanelEvent> events_;
    std::vector<Bytes> images_;
    PanelLinkEnd end_ = PanelLinkEnd::Stopped;
    std::thread thread_;
};

// Every notification of one download, recorded for the test's thread.
struct NotificationLog {
    mutable std::mutex mutex;
    std::vector<std::string> messages;
    std::vector<std::string> captions;
    std::vector<int> blockCounts;
    std::vector<int> blockNumbers;
    std::vector<int> results;
    std::vector<int> finished;

    DownloadNotifications Make() {
        DownloadNotifications n;
        n.message = [this](const std::string& text, const std::string& caption) {
            std::lock_guard lock(mutex);
            messages.push_back(text);
            captions.push_back(caption);
        };
        n.blockCount = [this](int v) {
            std::lock_guard lock(mutex);
            blockCounts.push_back(v);
        };
        n.blockNumber = [this](int v) {
            std::lock_guard lock(mutex);
            blockNumbers.push_back(v);
        };
        n.result = [this](int v) {
            std::lock_guard lock(mutex);
            results.push_back(v);
        };
        n.finished = [this](int v) {
            std::lock_guard lock(mutex);
            finished.push_back(v);
        };
        return n;
    }
};

// Waits for the link's replies without the 10 s of a real download, keeping the fixed pauses.
inline LinkTimings QuickTimings(std::chrono::milliseconds retryPause = std::chrono::milliseconds(300)) {
    LinkTimings t;
    t.timeouts = {50, 0, 50, 0, 1000};
    t.retryPause = retryPause;
    return t;
}

}  // namespace kelvo::test
