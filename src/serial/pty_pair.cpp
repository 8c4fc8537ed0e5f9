/*
 * Creates a raw-mode pseudo-terminal pair and keeps both descriptors until HangUp or destruction.
 * The constructor opens the master, grants and unlocks it, then resolves and opens the slave. When
 * a step fails it closes whatever is open and throws CSerialException with that step's errno.
 * ReleaseIfUnused and UnreadByClient work through the slave descriptor held here and give false or
 * 0 once it is closed.
 */
#include "serial/pty_pair.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "serial/serial_exception.h"

namespace kelvo {
namespace {

bool MakeRaw(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return false;
    ::cfmakeraw(&tio);
    // With both at 0, reads return at once with whatever is queued, possibly nothing.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

CPtyPair::CPtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (master_ < 0) throw CSerialException(errno, "cannot create a pseudo-terminal");
    auto fail = [&](const char* what) {
        // Saved before HangUp, whose close calls could overwrite errno.
        int error = errno;
        HangUp();
        throw CSerialException(error, what);
    };
    if (::grantpt(master_) != 0) fail("grantpt");
    if (::unlockpt(master_) != 0) fail("unlockpt");
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) fail("ptsname_r");
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (slave_ < 0) fail("cannot open the pseudo-terminal's slave");
    if (!MakeRaw(slave_) || !MakeRaw(master_)) fail("cannot set raw mode on the pseudo-terminal");
}

CPtyPair::~CPtyPair() { HangUp(); }

void CPtyPair::HangUp() noexcept {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    // Reset so that a second call, such as the destructor after an explicit hang-up, closes
    // nothing twice.
    slave_ = master_ = -1;
}

}  // namespace kelvo

namespace kelvo {

bool CPtyPair::ReleaseIfUnused() noexcept {
    // The lock is taken only when no other open descriptor of the port holds it.
    if (slave_ < 0 || ::flock(slave_, LOCK_EX | LOCK_NB) != 0) return false;
    ::ioctl(slave_, TIOCNXCL);
    ::flock(slave_, LOCK_UN);
    return true;
}

// The slave's input queue is shared by every descriptor of the port, ours included, so FIONREAD
// on our descriptor counts what the client has not read (the master's TIOCOUTQ reports 0).
int CPtyPair::UnreadByClient() const noexcept {
    int unread = 0;
    if (slave_ < 0 || ::ioctl(slave_, FIONREAD, &unread) != 0) return 0;
    return unread;
}

}  // namespace kelvo
