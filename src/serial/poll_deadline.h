#pragma once
#include <poll.h>

#include <chrono>
#include <optional>

namespace kelvo {

using SteadyClock = std::chrono::steady_clock;
using Deadline = std::optional<SteadyClock::time_point>;  // nullopt: wait without limit

// poll() against an absolute deadline with nanosecond resolution (ppoll), retried on EINTR.
// Returns the number of ready descriptors, 0 when the deadline passed, -1 with errno on error.
int PollUntil(pollfd* fds, nfds_t count, Deadline deadline);

}  // namespace kelvo
