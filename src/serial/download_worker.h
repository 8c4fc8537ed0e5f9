#pragma once
#include <atomic>
#include <span>
#include <string>
#include <thread>

#include "serial/download_protocol.h"
#include "support/bytes.h"

namespace kelvo {

class CancelToken;

// The image as it travels: padded with 0xFF to a multiple of 4 bytes.
Bytes PadImage(std::span<const std::uint8_t> image);

// One whole download on the calling thread: pads the image, opens the port, transfers, reports
// through `notify` and returns the outcome, which is also the argument of the final `finished`
// call: kResultNoTransfer when the image is empty or the port cannot be opened, a transfer result
// 1–4, kResultEndNotConfirmed, or kResultCancelled. `cancel` stops it before the next frame and ends any wait at once.
int RunDownload(std::span<const std::uint8_t> image, const std::string& portPath, DownloadProgress& progress,
                const DownloadNotifications& notify, const CancelToken& cancel, const LinkTimings& timings = {});

// RunDownload on a thread of its own. The token belongs to the caller and must outlive the worker;
// destroying a running worker cancels it and waits for it.
class CDownloadWorker {
public:
    CDownloadWorker(Bytes image, std::string portPath, DownloadNotifications notify, CancelToken& cancel,
                    LinkTimings timings = {});
    ~CDownloadWorker();
    CDownloadWorker(const CDownloadWorker&) = delete;
    CDownloadWorker& operator=(const CDownloadWorker&) = delete;

    void Start();
    void Cancel() noexcept;
    // Waits for the thread; harmless when it was never started or already joined.
    void Join();

    const DownloadProgress& progress() const noexcept { return progress_; }
    // The outcome once Join() has returned; kResultNoTransfer before.
    int outcome() const noexcept { return outcome_.load(); }

private:
    Bytes image_;
    std::string portPath_;
    DownloadNotifications notify_;
    CancelToken& cancel_;
    LinkTimings timings_;
    DownloadProgress progress_;
    std::atomic<int> outcome_{kResultNoTransfer};
    std::thread thread_;
};

}  // namespace kelvo
