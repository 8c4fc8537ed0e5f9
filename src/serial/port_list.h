#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// A serial port the user may choose for downloads.
struct SerialPortInfo {
    std::string path;         // what to open: /dev/ttyUSB0, /dev/serial/by-id/…
    std::string description;  // the USB product, or what a by-id link points to; may be empty
};

// Where ListSerialPorts looks; tests point these at a tree of their own.
struct PortScanRoots {
    std::string sysClassTty = "/sys/class/tty";
    std::string dev = "/dev";
    // Whether a ttyS port of the 8250 driver has a UART behind it (TIOCGSERIAL type not unknown);
    // used only where sysfs gives no port type. Empty: open the device and ask.
    std::function<bool(const std::string& devicePath)> probe8250;
};

// The serial ports of this machine: the ttys of /sys/class/tty with a device behind them (virtual
// consoles and pseudo-terminals have none; a ttyS* only when a UART is really there), USB adapters
// described by their product, then the links of /dev/serial/by-id. Ordered by name, numbers
// compared as numbers.
std::vector<SerialPortInfo> ListSerialPorts(const PortScanRoots& roots = {});

// The entry to select when the chooser opens: the one whose path is `current`, else the first;
// npos for an empty list.
std::size_t SelectPortIndex(const std::vector<SerialPortInfo>& ports, std::string_view current);

// The one-byte port number stored in the settings file, from the digits of the port's name:
// the last run of digits in the last path component ("/dev/ttyUSB3" → 3, "COM12" → 12); 0 when
// there are none, 255 when the number is larger.
std::uint8_t PortByteFromName(std::string_view name);

}  // namespace kelvo
