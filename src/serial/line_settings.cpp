/*
 * Writes a requested rate, character format, parity, stop bits and flow control into a termios
 * structure that the caller read from the device. The rate is looked up first, so an unknown rate
 * raises the error before `tio` is changed. Each group of flags is cleared before it is set, so no
 * setting left on the device survives into the new one. Any unsupported code raises
 * CSerialException naming the path. Reads end up non-blocking by count and by time, so callers
 * have to wait with poll.
 */
#include "serial/line_settings.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "serial/serial_exception.h"

namespace kelvo {
namespace {

// Pairs a numeric rate with its termios speed_t constant, because those constants are codes and
// not the rates themselves.
struct BaudCode {
    std::uint32_t baud;
    speed_t code;
};

// Only these exact rates are accepted; any other rate, such as 14400, raises EINVAL.
constexpr BaudCode kBauds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

}  // namespace

void ApplyLineSettings(termios& tio, std::uint32_t baud, Parity parity, int dataBits, StopBits stopBits,
                       FlowControl flow, const std::string& path) {
    // A linear search; `rate` is the end iterator when no entry matches.
    auto rate = std::find_if(std::begin(kBauds), std::end(kBauds), [&](const BaudCode& b) { return b.baud == baud; });
    if (rate == std::end(kBauds)) {
        ThrowSerialError(EINVAL, "unsupported baud rate " + std::to_string(baud) + " for", path);
    }

    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, rate->code);
    ::cfsetospeed(&tio, rate->code);

    // Clears size, parity, stop-bit and hardware-flow bits before setting them again. CREAD turns
    // the receiver on, and CLOCAL makes the line ignore the modem control lines.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= CREAD | CLOCAL;
    switch (dataBits) {
        case 5: tio.c_cflag |= CS5; break;
        case 6: tio.c_cflag |= CS6; break;
        case 7: tio.c_cflag |= CS7; break;
        case 8: tio.c_cflag |= CS8; break;
        default: ThrowSerialError(EINVAL, "unsupported data bits " + std::to_string(dataBits) + " for", path);
    }

    // Input parity checking and software flow control are cleared too; clearing ISTRIP keeps the
    // eighth bit of each received byte.
    tio.c_iflag &= ~(INPCK | IGNPAR | PARMRK | ISTRIP | IXON | IXOFF | IXANY);
    switch (parity) {
        case Parity::None: break;
        case Parity::Even: tio.c_cflag |= PARENB; break;
        case Parity::Odd: tio.c_cflag |= PARENB | PARODD; break;
        // With CMSPAR the parity bit is fixed: set to 1 when PARODD is on (mark), and to 0 when it
        // is off (space).
        case Parity::Mark: tio.c_cflag |= PARENB | CMSPAR | PARODD; break;
        case Parity::Space: tio.c_cflag |= PARENB | CMSPAR; break;
        default: ThrowSerialError(EINVAL, "unsupported parity code for", path);
    }
    // Input parity is checked only when a parity bit is sent at all.
    if (parity != Parity::None) tio.c_iflag |= INPCK;

    switch (stopBits) {
        case StopBits::One: break;
        // termios has no 1.5: CSTOPB gives 1.5 stop bits with 5 data bits on UARTs that know it.
        case StopBits::OneAndHalf:
        // OneAndHalf falls through to Two, so both set CSTOPB.
        case StopBits::Two: tio.c_cflag |= CSTOPB; break;
        default: ThrowSerialError(EINVAL, "unsupported stop bits code for", path);
    }

    switch (flow) {
        case FlowControl::None: break;
        case FlowControl::CtsRts: tio.c_cflag |= CRTSCTS; break;
        case FlowControl::XonXoff:
            // No IXANY: with it any received byte, an ACK included, would restart stopped output.
            tio.c_iflag |= IXON | IXOFF;
            // 0x11 and 0x13 are the usual XON and XOFF characters.
            tio.c_cc[VSTART] = 0x11;
            tio.c_cc[VSTOP] = 0x13;
            break;
        case FlowControl::CtsDtr:
        case FlowControl::DsrRts:
        // termios has no flag for a DSR or DTR handshake, so these codes are refused with
        // EOPNOTSUPP instead of EINVAL.
        case FlowControl::DsrDtr: ThrowSerialError(EOPNOTSUPP, "flow control with DSR or DTR handshake on", path);
        default: ThrowSerialError(EINVAL, "unsupported flow control code for", path);
    }

    // With VMIN and VTIME both 0, read returns at once with whatever bytes are waiting, possibly
    // none.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
}

}  // namespace kelvo
