#include "serial/serial_port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "serial/cancel_token.h"
#include "serial/line_settings.h"
#include "serial/poll_deadline.h"
#include "serial/serial_exception.h"

namespace kelvo {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Unix98 pseudo-terminal slaves (majors 136–143) keep CS8 and no parity whatever is asked; glibc's
// tcsetattr reports that as EINVAL when nothing else changed. The character format means nothing
// on a pseudo-terminal, so that answer is no failure there.
bool IsPseudoTerminal(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned m = major(st.st_rdev);
    return m >= 136 && m <= 143;
}

Deadline DeadlineAfter(SteadyClock::time_point start, std::uint64_t ms) {
    if (ms == 0) return std::nullopt;
    return start + milliseconds(ms);
}

Deadline Earlier(Deadline a, SteadyClock::time_point b) { return a ? std::min(*a, b) : b; }

}  // namespace

CSerialPort::~CSerialPort() { Close(); }

void CSerialPort::Open(const std::string& path, std::uint32_t baud, Parity parity, int dataBits, StopBits stopBits,
                       FlowControl flow) {
    Close();
    termios tio{};
    // Checks the codes first, so that a bad parameter never touches the device.
    ApplyLineSettings(tio, baud, parity, dataBits, stopBits, flow, path);

    // O_NONBLOCK: the open must not wait for a carrier; every wait below is a poll anyway.
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) ThrowSerialError(errno, "cannot open", path);
    bool exclusive = false;
    auto fail = [&](const char* what) {
        int error = errno;
        if (exclusive) ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        ThrowSerialError(error, what, path);
    };
    // The lock comes first: a failed attempt must not clear the exclusive mode of the holder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) fail("port is in use:");
    if (::ioctl(fd, TIOCEXCL) != 0) fail("not a terminal device:");
    exclusive = true;
    if (::tcgetattr(fd, &tio) != 0) fail("cannot read the line settings of");
    ApplyLineSettings(tio, baud, parity, dataBits, stopBits, flow, path);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0 && !(errno == EINVAL && IsPseudoTerminal(fd))) {
        fail("cannot set the line settings of");
    }
    if (::tcflush(fd, TCIFLUSH) != 0) fail("cannot flush the input of");

    fd_ = fd;
    exclusive_ = exclusive;
    path_ = path;
    baud_ = baud;
    bitsPerChar_ = 1u + static_cast<unsigned>(dataBits) + (parity == Parity::None ? 0u : 1u) +
                   (stopBits == StopBits::One ? 1u : 2u);
}

void CSerialPort::Close() noexcept {
    if (fd_ < 0) return;
    // Pending output would make close() wait for it (a stopped line could hold it for long).
    ::tcflush(fd_, TCIOFLUSH);
    if (exclusive_) ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);  // also releases the flock
    fd_ = -1;
    exclusive_ = false;
    path_.clear();
}

void CSerialPort::CheckReady() const {
    if (fd_ < 0) throw CSerialException(EBADF, "serial port is not open");
    if (cancel_ != nullptr && cancel_->IsCancelled()) throw CancelledError();
}

std::size_t CSerialPort::Read(std::uint8_t* buffer, std::size_t count) {
    CheckReady();
    if (count == 0) return 0;
    const auto start = SteadyClock::now();
    const SerialTimeouts& t = timeouts_;
    const bool atOnce =
        t.readInterval == SerialTimeouts::kReadReturnAtOnce && t.readTotalPerByte == 0 && t.readTotalConstant == 0;
    const bool useInterval = t.readInterval != 0 && t.readInterval != SerialTimeouts::kReadReturnAtOnce;
    const Deadline total = atOnce
                               ? Deadline(start)
                               : DeadlineAfter(start, std::uint64_t{t.readTotalPerByte} * count + t.readTotalConstant);

    std::size_t got = 0;
    SteadyClock::time_point lastByte = start;
    while (got < count) {
        Deadline deadline = total;
        if (useInterval && got > 0) deadline = Earlier(deadline, lastByte + milliseconds(t.readInterval));
        pollfd fds[2] = {{fd_, POLLIN, 0}, {cancel_ ? cancel_->fd() : -1, POLLIN, 0}};
        int n = PollUntil(fds, cancel_ ? 2 : 1, deadline);
        if (n < 0) ThrowSerialError(errno, "cannot wait for input on", path_);
        if (cancel_ != nullptr && cancel_->IsCancelled()) throw CancelledError();
        if (n == 0) break;  // time-out
        const short events = fds[0].revents;
        if (events & POLLNVAL) ThrowSerialError(EBADF, "lost the descriptor of", path_);
        if (events & POLLIN) {
            ssize_t r = ::read(fd_, buffer + got, count - got);
            if (r > 0) {
                got += static_cast<std::size_t>(r);
                lastByte = SteadyClock::now();
                continue;
            }
            if (r < 0 && errno != EAGAIN && errno != EINTR) ThrowSerialError(errno, "cannot read from", path_);
        }
        // Readable without data, or not readable at all: only a hang-up or an error explains it.
        if (events & (POLLHUP | POLLERR)) ThrowSerialError(EIO, "device hung up:", path_);
    }
    return got;
}

std::size_t CSerialPort::Write(const std::uint8_t* data, std::size_t count) {
    CheckReady();
    const Deadline deadline = DeadlineAfter(
        SteadyClock::now(), std::uint64_t{timeouts_.writeTotalPerByte} * count + timeouts_.writeTotalConstant);
    std::size_t sent = 0;
    while (sent < count) {
        ssize_t r = ::write(fd_, data + sent, count - sent);
        if (r > 0) {
            sent += static_cast<std::size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 && errno != EAGAIN) ThrowSerialError(errno, "cannot write to", path_);
        pollfd fds[2] = {{fd_, POLLOUT, 0}, {cancel_ ? cancel_->fd() : -1, POLLIN, 0}};
        int n = PollUntil(fds, cancel_ ? 2 : 1, deadline);
        if (n < 0) ThrowSerialError(errno, "cannot wait for output room on", path_);
        if (cancel_ != nullptr && cancel_->IsCancelled()) throw CancelledError();
        if (n == 0) break;  // time-out
        const short events = fds[0].revents;
        if (events & POLLNVAL) ThrowSerialError(EBADF, "lost the descriptor of", path_);
        if ((events & (POLLHUP | POLLERR)) && !(events & POLLOUT)) ThrowSerialError(EIO, "device hung up:", path_);
    }
    return sent;
}

void CSerialPort::DiscardInput() {
    CheckReady();
    if (::tcflush(fd_, TCIFLUSH) != 0) ThrowSerialError(errno, "cannot flush the input of", path_);
}

void CSerialPort::Flush() {
    CheckReady();
    auto queued = [&] {
        int n = 0;
        if (::ioctl(fd_, TIOCOUTQ, &n) != 0) ThrowSerialError(errno, "cannot query the output queue of", path_);
        return static_cast<std::uint64_t>(std::max(n, 0));
    };
    std::uint64_t left = queued();
    if (left > 0) {
        const Deadline deadline =
            DeadlineAfter(SteadyClock::now(), timeouts_.writeTotalPerByte * left + timeouts_.writeTotalConstant);
        const nanoseconds charTime(1000000000ull * bitsPerChar_ / baud_);
        while (left > 0) {
            // Sleep about as long as the queued characters need on the line, at most 20 ms.
            auto wake = SteadyClock::now() + std::min<nanoseconds>(charTime * left, milliseconds(20));
            pollfd fds[1] = {{cancel_ ? cancel_->fd() : -1, POLLIN, 0}};
            if (PollUntil(fds, 1, Earlier(deadline, wake)) < 0)
                ThrowSerialError(errno, "cannot wait for output of", path_);
            if (cancel_ != nullptr && cancel_->IsCancelled()) throw CancelledError();
            left = queued();
            if (left > 0 && deadline && SteadyClock::now() >= *deadline) return;  // write time-out
        }
    }
    // The driver's queue is empty; tcdrain waits for the UART's own buffer, a few characters.
    while (::tcdrain(fd_) != 0) {
        if (errno != EINTR) ThrowSerialError(errno, "cannot drain the output of", path_);
    }
}

}  // namespace kelvo
