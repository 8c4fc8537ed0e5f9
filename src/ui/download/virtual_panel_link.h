#pragma once
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "serial/cancel_token.h"
#include "serial/panel_side.h"
#include "serial/pty_pair.h"
#include "support/bytes.h"

namespace kelvo::ui {

// The built-in virtual panel: the panel side of the link on a pseudo-terminal, answered on a
// thread of its own, so a download goes to portPath() as to a real port. Keeps the last image
// it received.
class CVirtualPanelLink {
public:
    explicit CVirtualPanelLink(PanelOptions options = {});  // raises CSerialException without a pty
    ~CVirtualPanelLink();
    CVirtualPanelLink(const CVirtualPanelLink&) = delete;
    CVirtualPanelLink& operator=(const CVirtualPanelLink&) = delete;

    const std::string& portPath() const { return pty_.slavePath(); }
    // The last completed download, if any.
    std::optional<Bytes> LastImage() const;
    // Every frame received so far, malformed and repeated ones included.
    int framesReceived() const { return frames_.load(); }

private:
    void Run();

    CancelToken stop_;
    CPtyPair pty_;
    CPanelSide side_;
    mutable std::mutex mutex_;
    std::optional<Bytes> image_;
    std::atomic<int> frames_{0};
    std::thread thread_;  // last: started once everything it uses exists
};

}  // namespace kelvo::ui
