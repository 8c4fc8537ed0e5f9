/*
 * Lists the machine's serial ports from a sysfs tty folder and a device root, both taken from
 * PortScanRoots so that a different tree can be scanned. Each tty entry is filtered in turn:
 * virtual consoles and entries without a device link are skipped, and ttyS entries must also pass
 * UartPresent. Kept ports get a USB description, are sorted by NaturalLess, and are followed by
 * the separately sorted by-id links, whose descriptions reuse the ones recorded for their targets.
 * SelectPortIndex and PortByteFromName work on the finished list and on a single name.
 */
#include "serial/port_list.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// First line of a sysfs attribute with trailing whitespace, the newline included, removed; a
// missing or empty file gives an empty string, which callers read as no attribute.
std::string ReadAttribute(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

bool Probe8250(const std::string& devicePath) {
    // Non-blocking, and never made the controlling terminal, so probing a port with no carrier
    // returns at once.
    int fd = ::open(devicePath.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    serial_struct info{};
    // Present only when the ioctl succeeds and reports a known type; failing to open counts as
    // absent too.
    bool present = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return present;
}

// Legacy serial ports exist as ttyS0… whether or not a UART is there; keep only real ones.
bool UartPresent(const fs::path& ttyDir, const std::string& devicePath, const PortScanRoots& roots) {
    std::string type = ReadAttribute(ttyDir / "type");  // the serial core's port type, 0 = unknown
    // A type attribute decides alone, without opening the device.
    if (!type.empty()) return type != "0";
    std::error_code ec;
    fs::path driver = fs::canonical(ttyDir / "device" / "driver", ec);
    if (ec) return false;
    // An unresolvable driver link means absent; any driver other than serial8250 is taken as real
    // hardware.
    if (driver.filename() != "serial8250") return true;
    // Only serial8250 ports lacking a type attribute get opened, through the injected probe when
    // one is set.
    return roots.probe8250 ? roots.probe8250(devicePath) : Probe8250(devicePath);
}

// "Manufacturer Product" of the USB device above a tty, when there is one.
std::string UsbDescription(const fs::path& ttyDir) {
    std::error_code ec;
    fs::path dir = fs::canonical(ttyDir / "device", ec);
    if (ec) return {};
    // Checks the tty's device folder and at most three ancestors, stopping at the root, for a USB
    // product attribute.
    for (int up = 0; up < 4 && !dir.empty() && dir != dir.root_path(); ++up, dir = dir.parent_path()) {
        std::string product = ReadAttribute(dir / "product");
        if (product.empty()) continue;
        std::string maker = ReadAttribute(dir / "manufacturer");
        // A product that already contains the maker's name is used alone, so maker "X" with
        // product "X Cable" gives "X Cable" rather than "X X Cable".
        if (maker.empty() || product.find(maker) != std::string::npos) return product;
        return maker + " " + product;
    }
    return {};
}

// Only "tty" followed by digits alone matches, such as tty1 or tty63; ttyS0 and ttyUSB0 fail the
// digit test and are kept.
bool IsVirtualConsole(const std::string& name) {
    if (name == "console" || name == "ptmx" || name == "tty") return true;
    return name.size() > 3 && name.compare(0, 3, "tty") == 0 &&
           std::all_of(name.begin() + 3, name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Name order with digit runs compared as numbers: ttyS2 before ttyS10.
bool NaturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            std::string da = a.substr(i, ei - i), db = b.substr(j, ej - j);
            // Leading zeros are dropped, so "007" and "7" compare equal and the scan goes on past
            // them.
            da.erase(0, std::min(da.find_first_not_of('0'), da.size()));
            db.erase(0, std::min(db.find_first_not_of('0'), db.size()));
            // After stripping, the shorter run is the smaller number; equal lengths compare as
            // text, which matches numeric order. For ttyS2 against ttyS10, "2" has length 1 and
            // "10" has length 2, so ttyS2 comes first.
            if (da.size() != db.size()) return da.size() < db.size();
            if (da != db) return da < db;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // Once one side is used up, the one with fewer characters left sorts first; equal names give
    // false both ways.
    return a.size() - i < b.size() - j;
}

}  // namespace

std::vector<SerialPortInfo> ListSerialPorts(const PortScanRoots& roots) {
    std::vector<SerialPortInfo> ports;
    std::map<std::string, std::string> descriptionOf;  // device path → description
    std::error_code ec;
    // A missing folder sets ec and the loop runs zero times, so the scan yields no ports instead
    // of throwing.
    for (const auto& entry : fs::directory_iterator(roots.sysClassTty, ec)) {
        const std::string name = entry.path().filename().string();
        if (IsVirtualConsole(name)) continue;
        std::error_code linkError;
        if (!fs::exists(entry.path() / "device", linkError)) continue;  // no hardware behind it
        const std::string devicePath = roots.dev + "/" + name;
        // Device paths are built from the tty name under the dev root, not read from sysfs.
        if (name.compare(0, 4, "ttyS") == 0 && !UartPresent(entry.path(), devicePath, roots)) continue;
        ports.push_back({devicePath, UsbDescription(entry.path())});
        // Recorded so that by-id links to this device can show its description.
        descriptionOf[devicePath] = ports.back().description;
    }
    std::sort(ports.begin(), ports.end(), [](const auto& a, const auto& b) { return NaturalLess(a.path, b.path); });

    std::vector<SerialPortInfo> links;
    const fs::path byId = fs::path(roots.dev) / "serial" / "by-id";
    for (const auto& entry : fs::directory_iterator(byId, ec)) {
        std::error_code linkError;
        fs::path target = fs::read_symlink(entry.path(), linkError);
        if (linkError) continue;
        // The links are relative (../../ttyUSB0); name the device as the port list does.
        const std::string targetPath = roots.dev + "/" + target.filename().string();
        std::string description = "-> " + targetPath;
        auto known = descriptionOf.find(targetPath);
        // For example "-> /dev/ttyUSB0 (product)"; when the target was not listed or has no
        // description, only the arrow and path remain.
        if (known != descriptionOf.end() && !known->second.empty()) description += " (" + known->second + ")";
        links.push_back({entry.path().string(), description});
    }
    std::sort(links.begin(), links.end(), [](const auto& a, const auto& b) { return NaturalLess(a.path, b.path); });
    // Links always follow every port, and each group is sorted on its own.
    ports.insert(ports.end(), links.begin(), links.end());
    return ports;
}

std::size_t SelectPortIndex(const std::vector<SerialPortInfo>& ports, std::string_view current) {
    if (ports.empty()) return static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (ports[i].path == current) return i;
    }
    // A current path that is not in the list falls back to the first entry.
    return 0;
}

std::uint8_t PortByteFromName(std::string_view name) {
    // Cuts at either slash kind, so both device paths and Windows-style names work.
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::size_t end = name.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
    unsigned value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        value = value * 10 + static_cast<unsigned>(name[i] - '0');
        // Clamps as soon as the value passes 255, so a long digit run cannot overflow: "COM300"
        // reaches 30, then 300, and returns 255.
        if (value > 255) return 255;
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace kelvo
