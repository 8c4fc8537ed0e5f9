#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace kelvo {

class CancelToken;

// Line setting codes as the editor stores and passes them.
enum class Parity : int { Even = 0, Mark = 1, None = 2, Odd = 3, Space = 4 };
enum class StopBits : int { One = 0, OneAndHalf = 1, Two = 2 };
enum class FlowControl : int { None = 0, CtsRts = 1, CtsDtr = 2, DsrRts = 3, DsrDtr = 4, XonXoff = 5 };

// Read and write time-outs in milliseconds, with the meaning of the Windows communication
// time-outs: a read of n bytes ends at most readTotalConstant + n × readTotalPerByte after it
// starts (no limit when both are 0) and when readInterval passes between two bytes after the
// first (unused when 0); readInterval = kReadReturnAtOnce with both totals 0 returns whatever is
// there without waiting. A write of n bytes ends after writeTotalConstant + n × writeTotalPerByte
// (no limit when both are 0).
struct SerialTimeouts {
    static constexpr std::uint32_t kReadReturnAtOnce = 0xFFFFFFFFu;
    std::uint32_t readInterval = 0;
    std::uint32_t readTotalPerByte = 0;
    std::uint32_t readTotalConstant = 0;
    std::uint32_t writeTotalPerByte = 0;
    std::uint32_t writeTotalConstant = 0;
};

// One serial port of the system, opened by device path (a real port, a USB adapter, a
// /dev/serial/by-id link or a pseudo-terminal). The port is held exclusively (TIOCEXCL and flock),
// runs in raw mode and waits with poll() against deadlines, so that a cancel token can interrupt
// any wait. Every failing system call raises CSerialException with its errno; a device that
// vanished (EIO, POLLHUP, POLLERR) is such an error, never a time-out. Used by one thread at a time.
class CSerialPort {
public:
    CSerialPort() = default;
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Opens `path` and sets the line. Flow control CTS/DTR, DSR/RTS and DSR/DTR have no termios
    // equivalent and fail with EOPNOTSUPP. After a failure the port is closed. An open port is
    // closed first.
    void Open(const std::string& path, std::uint32_t baud, Parity parity, int dataBits, StopBits stopBits,
              FlowControl flow);
    // Drops output not yet sent and releases the port; harmless when closed.
    void Close() noexcept;
    bool IsOpen() const noexcept { return fd_ >= 0; }
    const std::string& path() const noexcept { return path_; }
    int fd() const noexcept { return fd_; }

    // Returns the number of bytes written: `count`, or fewer when the write time-out expired.
    std::size_t Write(const std::uint8_t* data, std::size_t count);
    // Returns the number of bytes read: `count`, or fewer (possibly 0) when a read time-out expired.
    std::size_t Read(std::uint8_t* buffer, std::size_t count);
    // Drops received bytes not read yet.
    void DiscardInput();
    // Waits until the output queued so far has left the port (bounded by the write time-outs).
    void Flush();
    void SetTimeouts(const SerialTimeouts& timeouts) noexcept { timeouts_ = timeouts; }
    const SerialTimeouts& timeouts() const noexcept { return timeouts_; }

    // Waits of Read, Write and Flush also end when this token is cancelled: they raise
    // CancelledError. nullptr (the default) waits without a token.
    void SetCancelToken(const CancelToken* token) noexcept { cancel_ = token; }

private:
    void CheckReady() const;

    int fd_ = -1;
    bool exclusive_ = false;  // TIOCEXCL set by this object, to be undone on close
    std::string path_;
    SerialTimeouts timeouts_{};
    const CancelToken* cancel_ = nullptr;
    std::uint32_t baud_ = 9600;
    unsigned bitsPerChar_ = 10;
};

}  // namespace kelvo
