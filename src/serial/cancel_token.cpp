/*
 * Pairs an atomic flag with a non-blocking eventfd: Cancel sets the flag and raises the eventfd
 * counter so that polls on fd() wake, Reset clears both, and WaitFor polls the eventfd until its
 * deadline.
 */
#include "serial/cancel_token.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "serial/poll_deadline.h"

namespace kelvo {

CancelToken::CancelToken() {
    // With EFD_NONBLOCK, Reset's read returns at once with EAGAIN when the counter is zero,
    // instead of blocking.
    fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

CancelToken::~CancelToken() { ::close(fd_); }

void CancelToken::Cancel() noexcept {
    // The flag is stored before the write, so a waiter woken by the eventfd already sees it set.
    cancelled_.store(true, std::memory_order_release);
    const std::uint64_t one = 1;
    // Cannot fail short of a counter overflow; the flag above is what counts.
    [[maybe_unused]] ssize_t n = ::write(fd_, &one, sizeof one);
}

void CancelToken::Reset() noexcept {
    cancelled_.store(false, std::memory_order_release);
    std::uint64_t value = 0;
    [[maybe_unused]] ssize_t n = ::read(fd_, &value, sizeof value);  // EAGAIN when not set
}

bool CancelToken::WaitFor(std::chrono::nanoseconds duration) const {
    if (IsCancelled()) return true;
    pollfd p{fd_, POLLIN, 0};
    PollUntil(&p, 1, SteadyClock::now() + duration);
    // The answer comes from the flag, not from how the poll ended.
    return IsCancelled();
}

void CancelToken::PauseOrThrow(std::chrono::nanoseconds duration) const {
    if (WaitFor(duration)) throw CancelledError();
}

}  // namespace kelvo
