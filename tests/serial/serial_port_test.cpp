/*
 * Checks the serial port layer against a pseudo-terminal pair: the port opens the slave side, and
 * the test plays the far end through the master descriptor, writing bytes the port must read and
 * draining what the port wrote. ApplyLineSettings is first tested alone on plain termios structs,
 * then CSerialPort is tested on the device for its settings, its errors, exclusive holding,
 * time-outs, XON/XOFF flow control, hang-up and cancellation. A port must be closed before another
 * CSerialPort opens the same path, because a second open while the first is held fails as busy.
 */
#include "serial/serial_port.h"

#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "serial/cancel_token.h"
#include "serial/line_settings.h"
#include "serial/pty_pair.h"
#include "serial/serial_exception.h"
#include "support/bytes.h"

namespace kelvo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Opens the port at 9600 baud, 7 data bits, even parity, one stop bit and XON/XOFF flow control,
// the settings most tests here use.
void OpenDownloadLine(CSerialPort& port, const std::string& path) {
    port.Open(path, 9600, Parity::Even, 7, StopBits::One, FlowControl::XonXoff);
}

// Reads the slave's attributes; a failing tcgetattr is recorded through EXPECT_EQ without stopping
// the test, and the zeroed struct is returned.
termios LineOf(const CPtyPair& pty) {
    termios tio{};
    EXPECT_EQ(::tcgetattr(pty.slave(), &tio), 0);
    return tio;
}

// Bytes the panel's end has received so far (waits briefly for them).
Bytes DrainMaster(const CPtyPair& pty, std::chrono::milliseconds wait = 50ms) {
    // The sleep comes first so that bytes the port has just written have reached the master before
    // the reads begin.
    std::this_thread::sleep_for(wait);
    Bytes got;
    std::uint8_t buffer[256];
    for (;;) {
        ssize_t n = ::read(pty.master(), buffer, sizeof buffer);
        // Zero and a negative result both end the loop, so it stops on no more data and on a read
        // error alike.
        if (n <= 0) break;
        got.insert(got.end(), buffer, buffer + n);
    }
    return got;
}

// Returns the error number carried by the CSerialException, or 0 when the open succeeded; after a
// failure it also checks that the port was left closed.
int ErrorOfOpen(const std::string& path, FlowControl flow = FlowControl::XonXoff) {
    CSerialPort port;
    try {
        port.Open(path, 9600, Parity::Even, 7, StopBits::One, flow);
    } catch (const CSerialException& e) {
        EXPECT_FALSE(port.IsOpen());
        return e.error();
    }
    return 0;
}

// The flags preset here are ones the settings must clear (IXANY, ICRNL, IGNPAR, canonical mode,
// echo, signals, output processing, hardware flow, two stop bits), plus HUPCL, which is not among
// the bits touched and must survive.
TEST(LineSettingsTest, DownloadLineIsRaw7E1WithXonXoffAndNoIxany) {
    termios tio{};
    tio.c_iflag = IXANY | ICRNL | IGNPAR;
    tio.c_lflag = ICANON | ECHO | ISIG;
    tio.c_oflag = OPOST;
    tio.c_cflag = CRTSCTS | CSTOPB | HUPCL;
    ApplyLineSettings(tio, 9600, Parity::Even, 7, StopBits::One, FlowControl::XonXoff, "test");
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS7));
    EXPECT_TRUE(tio.c_cflag & PARENB);
    EXPECT_FALSE(tio.c_cflag & (PARODD | CMSPAR | CSTOPB | CRTSCTS));
    EXPECT_TRUE(tio.c_cflag & CREAD);
    EXPECT_TRUE(tio.c_cflag & CLOCAL);
    EXPECT_TRUE(tio.c_cflag & HUPCL);  // what the line had otherwise stays
    EXPECT_TRUE(tio.c_iflag & INPCK);
    EXPECT_TRUE(tio.c_iflag & IXON);
    EXPECT_TRUE(tio.c_iflag & IXOFF);
    EXPECT_FALSE(tio.c_iflag & (IXANY | ICRNL | IGNPAR | PARMRK | ISTRIP));
    EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_FALSE(tio.c_oflag & OPOST);
    // 0x11 and 0x13 are the ASCII DC1 and DC3 codes used as XON and XOFF.
    EXPECT_EQ(tio.c_cc[VSTART], 0x11);
    EXPECT_EQ(tio.c_cc[VSTOP], 0x13);
    // With VMIN and VTIME both 0, a non-canonical read returns at once with whatever is waiting,
    // so any waiting must come from the port's own time-outs.
    EXPECT_EQ(tio.c_cc[VMIN], 0);
    EXPECT_EQ(tio.c_cc[VTIME], 0);
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B9600));
    EXPECT_EQ(::cfgetispeed(&tio), static_cast<speed_t>(B9600));
}

// Each case names the parity bits that must be set and those that must be clear; IXON and IXOFF
// are preset so the CTS/RTS case can show that software flow control is removed.
TEST(LineSettingsTest, ParityStopBitAndFlowCodesMapToTermios) {
    struct Case {
        Parity parity;
        tcflag_t set;
        tcflag_t clear;
    };
    const Case cases[] = {
        {Parity::Odd, PARENB | PARODD, CMSPAR},
        {Parity::Mark, PARENB | PARODD | CMSPAR, 0},
        {Parity::Space, PARENB | CMSPAR, PARODD},
        {Parity::None, 0, PARENB | PARODD | CMSPAR},
    };
    for (const Case& c : cases) {
        termios tio{};
        tio.c_iflag = IXON | IXOFF;
        ApplyLineSettings(tio, 19200, c.parity, 8, StopBits::Two, FlowControl::CtsRts, "test");
        EXPECT_EQ(tio.c_cflag & c.set, c.set) << static_cast<int>(c.parity);
        EXPECT_EQ(tio.c_cflag & c.clear, 0u) << static_cast<int>(c.parity);
        // INPCK, the input parity check, must be on exactly when a parity is in use.
        EXPECT_EQ(static_cast<bool>(tio.c_iflag & INPCK), c.parity != Parity::None);
        EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_TRUE(tio.c_cflag & CSTOPB);
        EXPECT_TRUE(tio.c_cflag & CRTSCTS);
        EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF));
        EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B19200));
    }
    termios tio{};
    // termios has no flag of its own for one and a half stop bits, so the test expects OneAndHalf
    // with 5 data bits to come out as CSTOPB.
    ApplyLineSettings(tio, 115200, Parity::None, 5, StopBits::OneAndHalf, FlowControl::None, "test");
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS5));
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_FALSE(tio.c_cflag & CRTSCTS);
}

TEST(SerialPortTest, OpenSetsTheLineOnTheDevice) {
    CPtyPair pty;
    CSerialPort port;
    OpenDownloadLine(port, pty.slavePath());
    ASSERT_TRUE(port.IsOpen());
    EXPECT_EQ(port.path(), pty.slavePath());
    // A pseudo-terminal keeps its own character format; the rest is as asked.
    const termios tio = LineOf(pty);
    EXPECT_TRUE(tio.c_cflag & CLOCAL);
    EXPECT_TRUE(tio.c_iflag & INPCK);
    EXPECT_TRUE(tio.c_iflag & IXON);
    EXPECT_TRUE(tio.c_iflag & IXOFF);
    EXPECT_FALSE(tio.c_iflag & IXANY);
    EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO));
    EXPECT_EQ(tio.c_cc[VSTART], 0x11);
    EXPECT_EQ(tio.c_cc[VSTOP], 0x13);
    EXPECT_EQ(tio.c_cc[VMIN], 0);
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B9600));
    // Opening again with the same settings (nothing left to change) works as well.
    CSerialPort again;
    // The first port is closed before the second opens, because a held port refuses another open,
    // as the busy test below shows.
    port.Close();
    EXPECT_NO_THROW(OpenDownloadLine(again, pty.slavePath()));
}

// DSR/DTR flow is expected to fail with EOPNOTSUPP and an out-of-range flow code with EINVAL; a
// rate of 12345 and 9 data bits are also rejected, and the port stays closed.
TEST(SerialPortTest, UnsupportedSettingsFailAndLeaveThePortClosed) {
    CPtyPair pty;
    EXPECT_EQ(ErrorOfOpen(pty.slavePath(), FlowControl::DsrDtr), EOPNOTSUPP);
    EXPECT_EQ(ErrorOfOpen(pty.slavePath(), static_cast<FlowControl>(9)), EINVAL);
    CSerialPort port;
    EXPECT_THROW(port.Open(pty.slavePath(), 12345, Parity::Even, 7, StopBits::One, FlowControl::None),
                 CSerialException);
    EXPECT_THROW(port.Open(pty.slavePath(), 9600, Parity::Even, 9, StopBits::One, FlowControl::None), CSerialException);
    EXPECT_FALSE(port.IsOpen());
}

// A missing path fails with ENOENT; the message is the system's strerror text and what() includes
// the path.
TEST(SerialPortTest, MissingDeviceAndNonTerminalFailWithTheSystemsReason) {
    CSerialPort port;
    try {
        OpenDownloadLine(port, "/dev/kelvo-no-such-port");
        FAIL() << "opened a missing device";
    } catch (const CSerialException& e) {
        EXPECT_EQ(e.error(), ENOENT);
        EXPECT_EQ(e.ErrorMessage(), std::strerror(ENOENT));
        EXPECT_NE(std::string(e.what()).find("/dev/kelvo-no-such-port"), std::string::npos);
        // The 8-byte buffer holds 7 characters plus the terminator, so GetErrorMessage truncates
        // the text and still returns true.
        char text[8];
        EXPECT_TRUE(e.GetErrorMessage(text, sizeof text));
        EXPECT_EQ(std::string(text), std::string(std::strerror(ENOENT)).substr(0, 7));
    }
    EXPECT_FALSE(port.IsOpen());
    // /dev/null opens but is not a terminal, so the attribute calls fail with ENOTTY.
    EXPECT_EQ(ErrorOfOpen("/dev/null"), ENOTTY);

    char text[64] = "old";
    // For an error number with no known text, GetErrorMessage returns false and leaves an empty
    // string in the buffer.
    EXPECT_FALSE(CSerialException(99999, "x").GetErrorMessage(text, sizeof text));
    EXPECT_STREQ(text, "");
}

TEST(SerialPortTest, PortHeldByAnotherOpenIsBusyUntilReleased) {
    CPtyPair pty;
    CSerialPort first;
    OpenDownloadLine(first, pty.slavePath());
    const int busy = ErrorOfOpen(pty.slavePath());  // EBUSY from TIOCEXCL, or the lock for root
    EXPECT_TRUE(busy == EWOULDBLOCK || busy == EBUSY) << busy;
    // The failed attempt must not have disturbed the holder.
    EXPECT_EQ(first.Write(reinterpret_cast<const std::uint8_t*>("ok"), 2), 2u);
    first.Close();
    first.Close();  // closing twice is harmless
    EXPECT_FALSE(first.IsOpen());
    // Once the holder has closed, a fresh open succeeds and ErrorOfOpen returns 0.
    EXPECT_EQ(ErrorOfOpen(pty.slavePath()), 0);
}

// The time-out fields are read here in the order interval, read multiplier, read constant, write
// multiplier, write constant: asking for 2 bytes with {0, 10, 40, 0, 0} gives 40 + 2 × 10 = 60 ms
// before the read gives up with 0.
TEST(SerialPortTest, ReadWhoseTimeOutsExpireReturnsZero) {
    CPtyPair pty;
    CSerialPort port;
    OpenDownloadLine(port, pty.slavePath());
    port.SetTimeouts({0, 10, 40, 0, 0});
    std::uint8_t b[2];
    const auto start = Clock::now();
    EXPECT_EQ(port.Read(b, 2), 0u);
    EXPECT_GE(Clock::now() - start, 60ms);  // 40 + 2 × 10

    // With kReadReturnAtOnce in the interval field, a read with nothing waiting returns 0 at once.
    port.SetTimeouts({SerialTimeouts::kReadReturnAtOnce, 0, 0, 0, 0});
    EXPECT_EQ(port.Read(b, 2), 0u);
}

// Two bytes arrive, but the buffer asks for 8; the 30 ms gap after the last byte ends the read
// with 2, well before the 5000 ms total.
TEST(SerialPortTest, ReadEndsWhenTheIntervalBetweenBytesPasses) {
    CPtyPair pty;
    CSerialPort port;
    OpenDownloadLine(port, pty.slavePath());
    port.SetTimeouts({30, 0, 5000, 0, 0});
    ASSERT_EQ(::write(pty.master(), "\x06\x15", 2), 2);
    std::uint8_t b[8];
    const auto start = Clock::now();
    ASSERT_EQ(port.Read(b, sizeof b), 2u);
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_EQ(b[0], 0x06);
    EXPECT_EQ(b[1], 0x15);
}

TEST(SerialPortTest, WrittenBytesReachTheOtherEnd) {
    CPtyPair pty;
    CSerialPort port;
    OpenDownloadLine(port, pty.slavePath());
    // Generous time-outs, so the frame can only fall short through an error and not through a
    // time-out.
    port.SetTimeouts({5000, 5000, 5000, 5000, 5000});
    const Bytes frame{0x02, 0x7E, 0x03, 0x38, 0x31};
    EXPECT_EQ(port.Write(frame.data(), frame.size()), frame.size());
    port.Flush();
    EXPECT_EQ(DrainMaster(pty), frame);
}

// After XOFF from the far end, output stops; with a 100 ms write constant each write times out
// with 0 bytes. IXANY is off, so the ACK byte does not restart output and arrives as ordinary
// data; only XON does.
TEST(SerialPortTest, XoffStopsOutputAndAnAckDoesNotRestartIt) {
    CPtyPair pty;
    CSerialPort port;
    OpenDownloadLine(port, pty.slavePath());
    port.SetTimeouts({0, 0, 200, 0, 100});
    const std::uint8_t stopByte = 0x13, ack = 0x06, startByte = 0x11, data[] = {'a', 'b'};
    ASSERT_EQ(::write(pty.master(), &stopByte, 1), 1);
    // Gives the terminal time to act on the XOFF before the write is tried.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(port.Write(data, 2), 0u);  // write time-out: the line is stopped
    ASSERT_EQ(::write(pty.master(), &ack, 1), 1);
    std::uint8_t got = 0;
    EXPECT_EQ(port.Read(&got, 1), 1u);  // the ACK is data, not a restart
    EXPECT_EQ(got, 0x06);
    // Output is still stopped after the ACK.
    EXPECT_EQ(port.Write(data, 2), 0u);
    ASSERT_EQ(::write(pty.master(), &startByte, 1), 1);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(port.Write(data, 2), 2u);
    EXPECT_EQ(DrainMaster(pty), (Bytes{'a', 'b'}));
}

// After the pty hangs up, the read must fail with EIO well within 1 s instead of waiting out its
// 5000 ms time-out; writing and flushing must throw as well.
TEST(SerialPortTest, VanishedDeviceIsAnErrorNotATimeOut) {
    CPtyPair pty;
    CSerialPort port;
    OpenDownloadLine(port, pty.slavePath());
    port.SetTimeouts({5000, 5000, 5000, 5000, 5000});
    pty.HangUp();
    std::uint8_t b = 0;
    const auto start = Clock::now();
    try {
        port.Read(&b, 1);
        FAIL() << "read on a vanished device returned";
    } catch (const CSerialException& e) {
        EXPECT_EQ(e.error(), EIO);
    }
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_THROW(port.Write(&b, 1), CSerialException);
    EXPECT_THROW(port.Flush(), CSerialException);
    port.Close();
}

// A second thread cancels after 50 ms, and the read, which could otherwise wait 5 s, must throw
// CancelledError within 150 ms.
TEST(SerialPortTest, CancelEndsAPendingReadAtOnce) {
    CPtyPair pty;
    CancelToken cancel;
    CSerialPort port;
    OpenDownloadLine(port, pty.slavePath());
    port.SetTimeouts({5000, 5000, 5000, 5000, 5000});
    port.SetCancelToken(&cancel);
    std::thread canceller([&] {
        std::this_thread::sleep_for(50ms);
        cancel.Cancel();
    });
    const auto start = Clock::now();
    std::uint8_t b = 0;
    EXPECT_THROW(port.Read(&b, 1), CancelledError);
    const auto took = Clock::now() - start;
    // Joined before the timing check and the following writes, so the thread never outlives the
    // token it uses.
    canceller.join();
    EXPECT_LT(took, 150ms);
    // The token stays cancelled, so a later write also throws and nothing reaches the far end.
    EXPECT_THROW(port.Write(&b, 1), CancelledError);  // nothing more goes out
    EXPECT_TRUE(DrainMaster(pty).empty());
}

// WaitFor returns false after waiting the full time when not cancelled, and true almost at once
// after Cancel; PauseOrThrow throws while cancelled, and Reset clears the state so waits time out
// again.
TEST(CancelTokenTest, WaitEndsEarlyOnlyWhenCancelled) {
    CancelToken token;
    auto start = Clock::now();
    EXPECT_FALSE(token.WaitFor(30ms));
    EXPECT_GE(Clock::now() - start, 30ms);
    token.Cancel();
    start = Clock::now();
    EXPECT_TRUE(token.WaitFor(10s));
    EXPECT_LT(Clock::now() - start, 100ms);
    EXPECT_THROW(token.PauseOrThrow(10s), CancelledError);
    token.Reset();
    EXPECT_FALSE(token.IsCancelled());
    EXPECT_FALSE(token.WaitFor(1ms));
}

}  // namespace
}  // namespace kelvo
