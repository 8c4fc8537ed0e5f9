/*
 * Tests the serial-port scanner, the port chooser, the port-number parser and the remembered-port
 * storage. The scanner runs against a fake sysfs and /dev tree built in a temporary folder.
 * FakeMachine lays out tty entries whose device links, driver links and type files decide which
 * ports ListSerialPorts reports, and it supplies a probe that says yes only for ttyS3. The
 * remembered-port tests write real files under a temporary folder and change XDG_CONFIG_HOME and
 * HOME, restoring them afterwards.
 */
#include "serial/port_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "serial/remembered_port.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// A scratch folder removed after the test.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters inside the buffer itself and returns it, so name
        // must be a writable array.
        char name[] = "/tmp/kelvo-serial-XXXXXX";
        path_ = ::mkdtemp(name);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The text ends with a newline, as sysfs attributes do when read.
    std::ofstream(file) << text << "\n";
}

// A /sys/class/tty and /dev laid out like a machine with a few kinds of ports.
class FakeMachine {
public:
    FakeMachine() {
        const fs::path& r = root_.path();
        tty_ = r / "sys/class/tty";
        devices_ = r / "sys/devices";
        fs::create_directories(tty_);
        // These bus driver folders are the targets of the device folders' driver links.
        fs::create_directories(r / "sys/bus/platform/drivers/serial8250");
        fs::create_directories(r / "sys/bus/serial-base/drivers/port");
        // Virtual consoles and the like have no device.
        for (const char* name : {"tty", "tty0", "tty12", "console", "ptmx"}) fs::create_directories(tty_ / name);
        // ttyS0: a UART is there (port type 4); ttyS1: type 0, nothing there.
        Tty("ttyS0", "pnp0/00:00/00:00:0/00:00:0.0", "4", r / "sys/bus/serial-base/drivers/port");
        Tty("ttyS1", "platform/serial8250/serial8250:0/serial8250:0.1", "0", r / "sys/bus/serial-base/drivers/port");
        // Older kernels: no type attribute, driver serial8250; the probe decides.
        Tty("ttyS2", "platform/serial8250/tty/ttyS2", "", r / "sys/bus/platform/drivers/serial8250");
        Tty("ttyS3", "platform/serial8250/tty/ttyS3", "", r / "sys/bus/platform/drivers/serial8250");
        // No driver at all.
        Tty("ttyS4", "platform/unbound/ttyS4", "", "");
        // A USB adapter and two CDC-ACM devices.
        Tty("ttyUSB0", "pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0", "", "");
        WriteText(devices_ / "pci0000:00/usb1/1-1/product", "FT232R USB UART");
        WriteText(devices_ / "pci0000:00/usb1/1-1/manufacturer", "FTDI");
        Tty("ttyACM10", "pci0000:00/usb1/1-2/1-2:1.0", "", "");
        WriteText(devices_ / "pci0000:00/usb1/1-2/product", "Kelvo Panel");
        Tty("ttyACM2", "pci0000:00/usb1/1-3/1-3:1.0", "", "");
        // by-id links, relative as udev makes them.
        fs::create_directories(r / "dev/serial/by-id");
        fs::create_symlink("../../ttyUSB0", r / "dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
        fs::create_symlink("../../ttyACM2", r / "dev/serial/by-id/usb-Acme_Modem-if00");
    }

    PortScanRoots Roots() const {
        PortScanRoots roots;
        roots.sysClassTty = tty_.string();
        roots.dev = (root_.path() / "dev").string();
        // Reports a UART only at ttyS3's path, so of the two type-less serial8250 ports only ttyS3
        // is listed.
        roots.probe8250 = [this](const std::string& path) { return path == dev("ttyS3"); };
        return roots;
    }
    std::string dev(const std::string& name) const { return (root_.path() / "dev" / name).string(); }

private:
    // Each tty gets a device folder under sys/devices, a driver link only when a driver is given,
    // a device link from its class entry, and a type file only when type is non-empty.
    void Tty(const std::string& name, const std::string& device, const std::string& type, const fs::path& driver) {
        const fs::path deviceDir = devices_ / device;
        fs::create_directories(deviceDir);
        if (!driver.empty()) fs::create_directory_symlink(driver, deviceDir / "driver");
        fs::create_directories(tty_ / name);
        fs::create_directory_symlink(deviceDir, tty_ / name / "device");
        if (!type.empty()) WriteText(tty_ / name / "type", type);
    }

    TempFolder root_;
    fs::path tty_;
    fs::path devices_;
};

TEST(PortListTest, ListsRealPortsAndByIdLinks) {
    FakeMachine machine;
    // Numeric-aware ordering puts ttyACM2 before ttyACM10. ttyS1 (type 0), ttyS2 (rejected by the
    // probe), ttyS4 and the device-less consoles are left out, and the by-id links follow the
    // device nodes.
    const auto ports = ListSerialPorts(machine.Roots());
    std::vector<std::string> paths;
    for (const auto& p : ports) paths.push_back(p.path);
    const std::string byId = machine.dev("serial/by-id/");
    EXPECT_EQ(paths,
              (std::vector<std::string>{machine.dev("ttyACM2"), machine.dev("ttyACM10"), machine.dev("ttyS0"),
                                        machine.dev("ttyS3"), machine.dev("ttyUSB0"), byId + "usb-Acme_Modem-if00",
                                        byId + "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"}));
    ASSERT_EQ(ports.size(), 7u);
    // ttyACM2 has no product file, so its description is empty.
    EXPECT_EQ(ports[0].description, "");
    EXPECT_EQ(ports[1].description, "Kelvo Panel");
    // ttyUSB0's description joins the manufacturer and the product. A by-id link shows its
    // resolved target and adds the target's description in parentheses when there is one.
    EXPECT_EQ(ports[4].description, "FTDI FT232R USB UART");
    EXPECT_EQ(ports[5].description, "-> " + machine.dev("ttyACM2"));
    EXPECT_EQ(ports[6].description, "-> " + machine.dev("ttyUSB0") + " (FTDI FT232R USB UART)");
}

TEST(PortListTest, MissingFoldersGiveAnEmptyList) {
    PortScanRoots roots;
    roots.sysClassTty = "/nonexistent/kelvo/tty";
    roots.dev = "/nonexistent/kelvo/dev";
    // Folders that do not exist give an empty list rather than an error.
    EXPECT_TRUE(ListSerialPorts(roots).empty());
}

TEST(PortListTest, ChooserSelectsTheStoredPortElseTheFirst) {
    // A matching path gives its index, an unknown path gives 0, and an empty list gives
    // size_t(-1).
    const std::vector<SerialPortInfo> ports = {{"/dev/ttyS0", ""}, {"/dev/ttyS2", ""}};
    EXPECT_EQ(SelectPortIndex(ports, "/dev/ttyS2"), 1u);
    EXPECT_EQ(SelectPortIndex(ports, "/dev/ttyS7"), 0u);
    EXPECT_EQ(SelectPortIndex({}, "/dev/ttyS0"), static_cast<std::size_t>(-1));
}

TEST(PortListTest, PortByteComesFromTheDigitsOfTheName) {
    // The value is the last run of digits, capped at 255. ttyUSB300 gives 255, the by-id name
    // ending in port1 gives 1 rather than 50285, ttyUSB2x still gives 2, and no digits give 0.
    const std::pair<const char*, int> cases[] = {
        {"/dev/ttyUSB3", 3},     {"/dev/ttyS12", 12},
        {"COM12", 12},           {"COM", 0},
        {"/dev/pts/7", 7},       {"/dev/ttyACM0", 0},
        {"/dev/ttyUSB300", 255}, {"/dev/serial/by-id/usb-FTDI_A50285BI-if00-port1", 1},
        {"/dev/ttyUSB2x", 2},    {"", 0},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(PortByteFromName(name), value) << name;
}

TEST(RememberedPortTest, RoundTripsThePathInAFolderItCreates) {
    TempFolder root;
    const std::string folder = (root.path() / "config/kelvo").string();
    // Before anything is stored the load gives an empty result, and RememberPort creates the
    // missing folders itself.
    EXPECT_FALSE(LoadRememberedPort(folder));
    RememberPort(folder, "/dev/serial/by-id/usb-FTDI-if00-port0");
    EXPECT_EQ(LoadRememberedPort(folder), "/dev/serial/by-id/usb-FTDI-if00-port0");
    RememberPort(folder, "/dev/ttyUSB1");
    EXPECT_EQ(LoadRememberedPort(folder), "/dev/ttyUSB1");
    // A path containing a newline, or an empty path, throws and leaves the stored value unchanged.
    EXPECT_THROW(RememberPort(folder, "/dev/tty\nUSB1"), std::invalid_argument);
    EXPECT_THROW(RememberPort(folder, ""), std::invalid_argument);
    EXPECT_EQ(LoadRememberedPort(folder), "/dev/ttyUSB1");
}

TEST(RememberedPortTest, DefaultFolderFollowsXdgThenHome) {
    // The original values are saved for restoring. XDG_CONFIG_HOME takes precedence with /kelvo
    // appended; otherwise the folder is HOME/.config/kelvo.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string oldXdg = xdg ? xdg : "", oldHome = home ? home : "";
    ::setenv("XDG_CONFIG_HOME", "/x/config", 1);
    EXPECT_EQ(DefaultUserConfigFolder(), "/x/config/kelvo");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/op", 1);
    EXPECT_EQ(DefaultUserConfigFolder(), "/home/op/.config/kelvo");
    // XDG_CONFIG_HOME was already unset above, so it only needs setting back when it existed
    // before.
    if (xdg) ::setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
    if (home)
        ::setenv("HOME", oldHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
}  // namespace kelvo
