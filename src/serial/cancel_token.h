#pragma once
#include <atomic>
#include <chrono>
#include <exception>

namespace kelvo {

// Raised by a blocking serial operation or pause whose cancel token was triggered.
class CancelledError : public std::exception {
public:
    const char* what() const noexcept override { return "operation cancelled"; }
};

// A stop request shared by a caller and a worker. Cancel() is async-signal-safe (a lock-free
// flag and a write to an eventfd), so a SIGINT handler may call it; the eventfd stays readable
// once cancelled, which wakes every poll that includes fd().
class CancelToken {
public:
    CancelToken();  // raises std::system_error when no eventfd can be made
    ~CancelToken();
    CancelToken(const CancelToken&) = delete;
    CancelToken& operator=(const CancelToken&) = delete;

    void Cancel() noexcept;
    bool IsCancelled() const noexcept { return cancelled_.load(std::memory_order_acquire); }
    // Clears the request so the token can serve the next job; only while nobody waits on it.
    void Reset() noexcept;
    int fd() const noexcept { return fd_; }

    // Sleeps for `duration`; returns true at once when the token is (or becomes) cancelled.
    bool WaitFor(std::chrono::nanoseconds duration) const;
    // As WaitFor, but raises CancelledError instead of returning true.
    void PauseOrThrow(std::chrono::nanoseconds duration) const;

private:
    static_assert(std::atomic<bool>::is_always_lock_free);
    int fd_ = -1;
    std::atomic<bool> cancelled_{false};
};

}  // namespace kelvo
