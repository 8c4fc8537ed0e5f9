/*
 * Runs one download off the caller's thread. Download pads the image, checks its size, loads it
 * into a CDownloadProtocol, opens the port and transfers, reporting through the notifications.
 * RunDownload turns an escaping exception into an execution error and always ends with finished.
 * CDownloadWorker holds the image, path and notifications for its thread, and it cancels and joins
 * that thread on destruction.
 */
#include "serial/download_worker.h"

#include <algorithm>
#include <exception>

#include "serial/cancel_token.h"
#include "serial/download_messages.h"

namespace kelvo {

Bytes PadImage(std::span<const std::uint8_t> image) {
    Bytes padded(image.begin(), image.end());
    // Example: 5 bytes become 8, with three 0xFF bytes added; 8 stays 8; an empty image stays
    // empty.
    padded.resize((image.size() + 3) / 4 * 4, 0xFF);
    return padded;
}

namespace {

int Download(std::span<const std::uint8_t> image, const std::string& portPath, DownloadProgress& progress,
             const DownloadNotifications& notify, const CancelToken& cancel, const LinkTimings& timings) {
    auto message = [&](const std::string& text) {
        if (notify.message) notify.message(text, "");
    };
    // A token cancelled beforehand returns at once, with no message and no result call.
    if (cancel.IsCancelled()) return kResultCancelled;
    if (image.empty()) {
        message(EmptyProjectMessage());
        return kResultNoTransfer;
    }
    const Bytes padded = PadImage(image);
    if (padded.size() > kMaxLoadLength) {
        if (notify.diagnostic)
            notify.diagnostic("the image of " + std::to_string(padded.size()) +
                              " bytes is larger than the panel takes");
        if (notify.result) notify.result(kResultExecutionError);
        return kResultExecutionError;
    }

    CDownloadProtocol link(progress, notify, &cancel, timings);
    link.SetPortPath(portPath);
    link.Load(padded, 0);
    // A port that cannot be opened gets a message only, and the return is kResultNoTransfer rather
    // than kResultPortNotOpen.
    if (!link.OpenPort()) {
        message(OpenPortFailedMessage(portPath));
        return kResultNoTransfer;
    }
    const int result = link.Transfer(0, padded.size());
    if (result == kResultOk) {
        message(DownloadCompleteMessage(static_cast<std::uint32_t>(padded.size())));
    } else if (result != kResultCancelled && notify.result) {
        notify.result(result);
    }
    return result;  // the link closes the port as it goes out of scope
}

}  // namespace

int RunDownload(std::span<const std::uint8_t> image, const std::string& portPath, DownloadProgress& progress,
                const DownloadNotifications& notify, const CancelToken& cancel, const LinkTimings& timings) {
    // Preset so that an exception leaves kResultExecutionError as both the reported result and the
    // outcome.
    int outcome = kResultExecutionError;
    try {
        outcome = Download(image, portPath, progress, notify, cancel, timings);
    } catch (const std::exception& e) {
        // Nothing may escape a worker thread; an unexpected failure is an execution error.
        if (notify.diagnostic) notify.diagnostic(e.what());
        if (notify.result) notify.result(outcome);
    }
    if (notify.finished) notify.finished(outcome);
    return outcome;
}

CDownloadWorker::CDownloadWorker(Bytes image, std::string portPath, DownloadNotifications notify, CancelToken& cancel,
                                 LinkTimings timings)
    : image_(std::move(image)),
      portPath_(std::move(portPath)),
      notify_(std::move(notify)),
      cancel_(cancel),
      timings_(timings) {}

// Cancels before joining, so the download stops at its next cancel check instead of running on.
CDownloadWorker::~CDownloadWorker() {
    if (thread_.joinable()) {
        Cancel();
        thread_.join();
    }
}

void CDownloadWorker::Start() {
    // Once a thread has been started, a second Start does nothing, even if that thread has
    // finished but not been joined.
    if (thread_.joinable()) return;
    thread_ = std::thread([this] { outcome_ = RunDownload(image_, portPath_, progress_, notify_, cancel_, timings_); });
}

void CDownloadWorker::Cancel() noexcept { cancel_.Cancel(); }

void CDownloadWorker::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace kelvo
