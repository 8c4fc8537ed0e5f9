#include "serial/panel_link.h"

#include <unistd.h>

#include <cerrno>

#include "serial/cancel_token.h"
#include "serial/frame.h"
#include "serial/poll_deadline.h"
#include "serial/pty_pair.h"
#include "serial/serial_exception.h"

namespace kelvo {
namespace {

// How long the line stays quiet in a download before the panel looks whether its client still
// holds the port (a live client always does, however long it waits).
constexpr std::chrono::milliseconds kQuietLine{500};

// Before the panel goes away after its one download, its client reads the closing frame's ACK:
// a hang-up would drop the unread ACK from the line. Whether the client locks the port or not,
// the reply is read once the port's input queue is empty. The pseudo-terminal moves what the
// master wrote into that queue a moment later, so the queue is first given time to fill; a
// client that reads at once empties it before it is ever seen full.
void WaitUntilReplyRead(const CPtyPair& pty, const CancelToken& stop) {
    constexpr auto kArrival = std::chrono::milliseconds(100);
    constexpr auto kLongest = std::chrono::seconds(10);
    constexpr auto kStep = std::chrono::milliseconds(1);
    const auto start = SteadyClock::now();
    while (pty.UnreadByClient() == 0 && SteadyClock::now() < start + kArrival) {
        if (stop.WaitFor(kStep)) return;
    }
    while (pty.UnreadByClient() > 0 && SteadyClock::now() < start + kLongest) {
        if (stop.WaitFor(kStep)) return;
    }
}

}  // namespace

PanelLinkEnd RunPanelLink(CPtyPair& pty, CPanelSide& side, const CancelToken& stop, bool once,
                          const PanelLinkCallbacks& callbacks) {
    std::uint8_t buffer[512];
    // When the frame being received began to arrive: a paced reply is due one line time later.
    SteadyClock::time_point frameStart = SteadyClock::now();
    for (;;) {
        pollfd fds[2] = {{pty.master(), POLLIN, 0}, {stop.fd(), POLLIN, 0}};
        // While a download is open, a quiet line is the moment to look whether its client is gone.
        const Deadline wake = side.InDownload() ? Deadline(SteadyClock::now() + kQuietLine) : std::nullopt;
        const int ready = PollUntil(fds, 2, wake);
        if (ready < 0) throw CSerialException(errno, "panel: cannot wait for input");
        if (stop.IsCancelled()) return PanelLinkEnd::Stopped;
        if (ready == 0) {
            if (pty.ReleaseIfUnused()) {
                side.AbandonDownload();
                if (callbacks.clientGone) callbacks.clientGone();
            }
            continue;
        }
        if (!(fds[0].revents & POLLIN)) {
            if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw CSerialException(EIO, "panel: line failed");
            continue;
        }
        const auto arrived = SteadyClock::now();
        ssize_t n = ::read(pty.master(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            throw CSerialException(errno, "panel: cannot read");
        }
        if (!side.InFrame()) frameStart = arrived;
        for (const PanelEvent& ev : side.Feed({buffer, static_cast<std::size_t>(n)})) {
            if (callbacks.event) callbacks.event(ev);
            if (side.options().pace && ev.action == PanelAction::Reply) {
                const auto due = frameStart + WireTime(ev.frame.size() + 1);
                if (stop.WaitFor(due - SteadyClock::now())) return PanelLinkEnd::Stopped;
            }
            if (ev.action == PanelAction::HangUp) {
                pty.HangUp();
                return PanelLinkEnd::HungUp;
            }
            std::uint8_t reply = ev.reply;
            if (ev.imageComplete && callbacks.store && !callbacks.store(side.image(), side.lastStats())) reply = kNak;
            // The image is handed on before the closing ACK goes out: whoever hears that ACK may ask
            // for the image at once.
            const bool kept = ev.imageComplete && reply == kAck;
            if (kept && callbacks.image) callbacks.image(side.image(), side.lastStats());
            if (ev.action == PanelAction::Reply) {
                // A full queue means nobody reads the line; the reply is lost as on a real wire.
                [[maybe_unused]] ssize_t w = ::write(pty.master(), &reply, 1);
            }
            if (kept && once) {
                WaitUntilReplyRead(pty, stop);
                return PanelLinkEnd::ImageDone;
            }
            frameStart = SteadyClock::now();
        }
    }
}

}  // namespace kelvo
