#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "serial/frame.h"
#include "serial/serial_port.h"
#include "support/bytes.h"

namespace kelvo {

class CancelToken;

// Result codes of a transfer; the editor's result box also knows the panel's codes 5, 6 and 9.
inline constexpr int kResultNoTransfer = 0;  // the worker ended before a transfer took place
inline constexpr int kResultOk = 1;
inline constexpr int kResultExecutionError = 2;
inline constexpr int kResultTimeout = 3;
inline constexpr int kResultPortNotOpen = 4;
// Every block was acknowledged but the closing frame was not: the panel may not have taken the image.
inline constexpr int kResultEndNotConfirmed = 7;
inline constexpr int kResultCancelled = -1;  // stopped by the cancel token; no result box

inline constexpr std::size_t kTransferBufferSize = kAddressSpace;
inline constexpr std::size_t kMaxLoadLength = 0x8000;  // the largest padded image

// The waits of the link. The defaults are the download's: a one-byte reply is awaited up to 10 s,
// 300 ms between writings of a frame, 100 ms before the closing frame.
struct LinkTimings {
    SerialTimeouts timeouts{5000, 5000, 5000, 5000, 5000};
    std::chrono::milliseconds retryPause{300};
    std::chrono::milliseconds closingPause{100};
};

// How long a transfer of `bytes` lasts on the 9600-baud line when the panel answers at once: every
// frame, every one-byte reply and the pause before the closing frame.
std::chrono::nanoseconds TransferWireTime(std::size_t bytes, const LinkTimings& timings = {});

// Bytes to send and bytes sent; written by the worker, read by anyone at any time.
struct DownloadProgress {
    std::atomic<std::uint32_t> total{0};
    std::atomic<std::uint32_t> done{0};
};

// What the download tells its caller. Every member may be empty; all are called on the worker
// thread, so a caller with a user interface posts them on to its own thread.
struct DownloadNotifications {
    std::function<void(int blocks)> blockCount;  // before the first full block
    std::function<void(int block)> blockNumber;  // before each full block, 1-based
    std::function<void(int code)> result;        // a failed transfer's result code
    std::function<void(const std::string& text, const std::string& caption)> message;  // a message box
    std::function<void(const std::string& text)> diagnostic;  // details for a log (system error texts)
    std::function<void(int code)> finished;                   // last call: the outcome (kResult… codes)
};

// The editor's side of the frame protocol: owns the port, the transfer buffer, the block
// splitting, the retry rule and the result codes. Runs on one thread.
class CDownloadProtocol {
public:
    CDownloadProtocol(DownloadProgress& progress, const DownloadNotifications& notify,
                      const CancelToken* cancel = nullptr, LinkTimings timings = {});

    void SetPortPath(std::string path) { portPath_ = std::move(path); }
    const std::string& portPath() const { return portPath_; }

    // Copies `image` into the transfer buffer at `start`; raises std::length_error when it is
    // longer than kMaxLoadLength or does not fit.
    void Load(std::span<const std::uint8_t> image, std::size_t start);

    // True when the port is open or could be opened with the download's line settings.
    bool OpenPort();
    void ClosePort() noexcept { port_.Close(); }
    bool IsPortOpen() const noexcept { return port_.IsOpen(); }

    // Sends the bytes [start, end) of the transfer buffer as write frames, then the closing frame
    // (also after a failed block), and closes the port. Returns a result code 1–4 (1 only when the
    // closing frame was acknowledged too), kResultEndNotConfirmed when every block was acknowledged
    // but the closing frame was not, or kResultCancelled when the cancel token
    // stopped it (then no further frame, the closing frame included, is sent). Raises
    // std::out_of_range when `end` lies past the transfer buffer.
    int Transfer(std::size_t start, std::size_t end);

    // Sends one frame and awaits its reply: at most four writings, 300 ms apart; an ACK to the
    // first three counts. Returns 1, 2 or 3; raises CancelledError when cancelled.
    int Exchange(std::span<const std::uint8_t> frame);

private:
    int SendBlocks(std::size_t start, std::size_t end);
    int SendBlock(std::size_t address, std::size_t count);
    void Pause(std::chrono::milliseconds duration) const;
    void StopIfCancelled() const;

    DownloadProgress& progress_;
    const DownloadNotifications& notify_;
    const CancelToken* cancel_;
    LinkTimings timings_;
    std::string portPath_;
    CSerialPort port_;
    Bytes buffer_;
};

}  // namespace kelvo
