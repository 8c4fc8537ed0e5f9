/*
 * Waits on poll descriptors until an absolute steady-clock deadline, or without limit when there
 * is none. The time left is recomputed on each pass, so a retry after EINTR waits only the
 * remainder and not the full interval again.
 */
#include "serial/poll_deadline.h"

#include <cerrno>
#include <ctime>

namespace kelvo {

int PollUntil(pollfd* fds, nfds_t count, Deadline deadline) {
    for (;;) {
        timespec wait{};
        timespec* waitPtr = nullptr;
        if (deadline) {
            auto left = *deadline - SteadyClock::now();
            // A deadline already passed becomes a zero wait: ppoll only checks readiness and
            // returns 0 when nothing is ready.
            if (left < std::chrono::nanoseconds::zero()) left = std::chrono::nanoseconds::zero();
            auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            wait.tv_sec = static_cast<time_t>(ns / 1000000000);
            wait.tv_nsec = static_cast<long>(ns % 1000000000);
            waitPtr = &wait;
        }
        // A null timeout waits without limit; a null signal mask leaves the thread's mask
        // unchanged.
        int n = ::ppoll(fds, count, waitPtr, nullptr);
        if (n >= 0) return n;
        if (errno != EINTR) return -1;
    }
}

}  // namespace kelvo
