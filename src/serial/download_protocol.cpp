/*
 * Drives the download link. Load copies the image into a fixed-size transfer buffer. Transfer
 * opens the port, splits a range of that buffer into blocks and sends each as a write frame
 * through Exchange, which applies the retry rule and maps each outcome to a result code; it then
 * sends the closing frame and closes the port. A cancel surfaces as CancelledError from
 * StopIfCancelled or Pause and becomes kResultCancelled only in Transfer.
 */
#include "serial/download_protocol.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "serial/cancel_token.h"
#include "serial/download_messages.h"
#include "serial/frame.h"
#include "serial/serial_exception.h"

namespace kelvo {

// Counts line characters: each full block is a maximal frame plus its one-byte reply, and the
// closing frame with its reply is always counted. A partial block adds two characters per data
// byte, 11 more and a reply. Retries are not included.
std::chrono::nanoseconds TransferWireTime(std::size_t bytes, const LinkTimings& timings) {
    const std::size_t blocks = bytes / kMaxBlock;
    const std::size_t rest = bytes % kMaxBlock;
    std::size_t characters = blocks * (kMaxFrameLength + 1) + kClosingFrameLength + 1;
    if (rest > 0) characters += 2 * rest + 11 + 1;
    return WireTime(characters) + timings.closingPause;
}

CDownloadProtocol::CDownloadProtocol(DownloadProgress& progress, const DownloadNotifications& notify,
                                     const CancelToken* cancel, LinkTimings timings)
    : progress_(progress), notify_(notify), cancel_(cancel), timings_(timings), buffer_(kTransferBufferSize, 0) {}

void CDownloadProtocol::Load(std::span<const std::uint8_t> image, std::size_t start) {
    // Start is checked against the buffer size before the subtraction, so buffer_.size() - start
    // cannot wrap.
    if (image.size() > kMaxLoadLength || start > buffer_.size() || image.size() > buffer_.size() - start) {
        throw std::length_error("download image of " + std::to_string(image.size()) + " bytes at " +
                                std::to_string(start) + " does not fit the transfer buffer");
    }
    std::copy(image.begin(), image.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(start));
}

bool CDownloadProtocol::OpenPort() {
    if (port_.IsOpen()) return true;
    if (portPath_.empty()) return false;
    try {
        // Fixed line settings: 7 data bits, even parity, one stop bit and XON/XOFF flow control.
        port_.Open(portPath_, kLinkBaud, Parity::Even, 7, StopBits::One, FlowControl::XonXoff);
    } catch (const CSerialException& e) {
        if (notify_.diagnostic) notify_.diagnostic(e.what());
        return false;
    }
    port_.SetTimeouts(timings_.timeouts);
    port_.SetCancelToken(cancel_);
    return true;
}

int CDownloadProtocol::Transfer(std::size_t start, std::size_t end) {
    if (end > buffer_.size()) throw std::out_of_range("transfer range ends past the transfer buffer");
    try {
        StopIfCancelled();
        if (!port_.IsOpen() && !OpenPort()) {
            if (notify_.result) notify_.result(kResultPortNotOpen);
            return kResultPortNotOpen;
        }
        // An empty range, such as start 0 and end 0, sends no frame, shows the range warning and
        // returns 2.
        if (start >= end) {
            if (notify_.message) {
                notify_.message(RangeWarningText(static_cast<long long>(start), static_cast<long long>(end)),
                                RangeWarningCaption());
            }
            return kResultExecutionError;
        }
        const int result = SendBlocks(start, end);
        Pause(timings_.closingPause);
        // The closing frame is sent whatever SendBlocks returned, so a failed block is still
        // followed by it; the failed block's code then wins over the closing result.
        const int closing = Exchange(BuildClosingFrame());
        port_.Close();
        // Only the acknowledged closing frame says that the panel took the whole image.
        if (result == kResultOk && closing != kResultOk) return kResultEndNotConfirmed;
        return result;
    } catch (const CancelledError&) {
        port_.Close();
        return kResultCancelled;
    }
}

// Example with total = 2·kMaxBlock + 5: blockCount(2), then blocks 1 and 2 at start and start +
// kMaxBlock, then a 5-byte frame at start + 2·kMaxBlock. A range shorter than one block gets no
// block calls. progress_.done rises after each full block but before a short or trailing block is
// sent.
int CDownloadProtocol::SendBlocks(std::size_t start, std::size_t end) {
    const auto total = static_cast<std::uint32_t>(end - start);
    progress_.total = total;
    progress_.done = 0;
    if (total < kMaxBlock) {
        progress_.done += total;
        return SendBlock(start, total);
    }
    const std::size_t blocks = total / kMaxBlock;
    if (notify_.blockCount) notify_.blockCount(static_cast<int>(blocks));
    for (std::size_t i = 1; i <= blocks; ++i) {
        if (notify_.blockNumber) notify_.blockNumber(static_cast<int>(i));
        const int result = SendBlock(start + (i - 1) * kMaxBlock, kMaxBlock);
        if (result != kResultOk) return result;
        progress_.done += static_cast<std::uint32_t>(kMaxBlock);
    }
    const std::size_t rest = total % kMaxBlock;
    if (rest == 0) return kResultOk;
    progress_.done += static_cast<std::uint32_t>(rest);
    return SendBlock(start + blocks * kMaxBlock, rest);
}

int CDownloadProtocol::SendBlock(std::size_t address, std::size_t count) {
    const std::span<const std::uint8_t> data(buffer_.data() + address, count);
    return Exchange(BuildWriteFrame(data, static_cast<std::uint16_t>(address)));
}

// Example: silence to writings 0–2 followed by an ACK to writing 3 returns 3, as does silence to
// all four writings; an ACK to writing 1 returns 1.
int CDownloadProtocol::Exchange(std::span<const std::uint8_t> frame) {
    constexpr int kLastWriting = 3;  // writings 0–2 count, writing 3 always ends in a time-out
    std::uint8_t reply[128];
    for (int i = 0;; ++i) {
        StopIfCancelled();
        try {
            if (!port_.IsOpen() && !OpenPort()) return kResultExecutionError;
            // A reply that came after its writing timed out must not pass for the next one's.
            port_.DiscardInput();
            port_.Write(frame.data(), frame.size());
            port_.Flush();
            // A read that yields no byte counts the same as any byte other than kAck.
            const bool accepted = port_.Read(reply, 1) == 1 && reply[0] == kAck;
            if (accepted) return i < kLastWriting ? kResultOk : kResultTimeout;
            if (i >= kLastWriting) return kResultTimeout;
        } catch (const CSerialException& e) {
            // A serial error ends the exchange at once, with no further writing.
            if (notify_.diagnostic) notify_.diagnostic(e.what());
            return kResultExecutionError;
        }
        Pause(timings_.retryPause);
    }
}

void CDownloadProtocol::Pause(std::chrono::milliseconds duration) const {
    if (cancel_ != nullptr) {
        cancel_->PauseOrThrow(duration);
    } else {
        // Without a token, the sleep always runs its full length.
        std::this_thread::sleep_for(duration);
    }
}

void CDownloadProtocol::StopIfCancelled() const {
    if (cancel_ != nullptr && cancel_->IsCancelled()) throw CancelledError();
}

}  // namespace kelvo
