/*
 * Builds a small imitation of sysfs in a temporary folder and checks which entries
 * platform::SerialPortList::list reports, in what order and with which USB ids. SetUp lays out
 * device folders and links the tty entries to them; the tests then pass that folder in place of
 * the real one, along with a configured list separated by semicolons. The last test uses no
 * fixture and points at a folder that does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/SerialPortList.h"

namespace {

namespace fs = std::filesystem;

// A made-up /sys/class/tty with the kinds of entries a machine has.
class SerialPortListing : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart; remove_all then
        // clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("zz-sysfs-" + std::to_string(::getpid()));
        fs::remove_all(root);
        tty = root / "class" / "tty";
        fs::create_directories(tty);
        // A USB adapter: the ids sit two levels above the port's device.
        const fs::path usb = root / "devices" / "usb1" / "1-1";
        write(usb / "idVendor", "1a86");
        write(usb / "idProduct", "7523");
        fs::create_directories(usb / "1-1:1.0" / "ttyUSB0" / "driver");
        tty_entry("ttyUSB0", usb / "1-1:1.0" / "ttyUSB0");
        // A board on the motherboard's UART.
        fs::create_directories(root / "devices" / "serial8250" / "ttyS1" / "driver");
        tty_entry("ttyS1", root / "devices" / "serial8250" / "ttyS1");
        // ttyS1 and ttyS2 are built alike except for this type, 4 against 0, and the tests expect
        // just the first to be listed.
        write(tty / "ttyS1" / "type", "4");
        // A legacy slot with no chip, the console UART, a virtual console and /dev/tty itself.
        fs::create_directories(root / "devices" / "serial8250" / "ttyS2" / "driver");
        tty_entry("ttyS2", root / "devices" / "serial8250" / "ttyS2");
        write(tty / "ttyS2" / "type", "0");
        fs::create_directories(root / "devices" / "serial8250" / "ttyS0" / "driver");
        tty_entry("ttyS0", root / "devices" / "serial8250" / "ttyS0");
        // Type and driver match those of ttyS1, so what sets ttyS0 apart is its name in the
        // console's active file below.
        write(tty / "ttyS0" / "type", "4");
        // These entries get no device link, unlike the ports.
        fs::create_directories(tty / "tty1");
        fs::create_directories(tty / "tty");
        fs::create_directories(tty / "console");
        write(tty / "console" / "active", "tty0 ttyS0");
    }
    void TearDown() override { fs::remove_all(root); }

    static void write(const fs::path& file, const std::string& text) {
        // Creates missing parents first, since an ofstream does not make folders and would fail
        // silently.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text << "\n";
    }
    void tty_entry(const std::string& name, const fs::path& device) {
        fs::create_directories(tty / name);
        // The target comes first and the link second; the link leads from the tty entry to its
        // device folder, as in sysfs.
        fs::create_directory_symlink(device, tty / name / "device");
    }

    fs::path root, tty;
};

TEST_F(SerialPortListing, ListsOnlyRealSerialDevicesWithUsbIds) {
    const auto ports = platform::SerialPortList::list("", tty, "/dev");
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].device, "/dev/ttyS1");
    EXPECT_EQ(ports[0].vendor_id, "");
    EXPECT_EQ(ports[1].device, "/dev/ttyUSB0");
    EXPECT_EQ(ports[1].vendor_id, "1a86");
    EXPECT_EQ(ports[1].product_id, "7523");
}

TEST_F(SerialPortListing, ConfiguredPortsComeAfterWithoutDuplicates) {
    // Blanks around an entry are trimmed, the empty entry between the two semicolons is skipped,
    // and ttyUSB0 is dropped because the scan already found it. That leaves two found ports
    // followed by pts/7 and pts/9.
    const auto ports = platform::SerialPortList::list(" /dev/pts/7 ;;/dev/ttyUSB0;/dev/pts/9", tty, "/dev");
    std::vector<std::string> devices;
    for (const auto& p : ports) devices.push_back(p.device);
    EXPECT_EQ(devices, (std::vector<std::string>{"/dev/ttyS1", "/dev/ttyUSB0", "/dev/pts/7", "/dev/pts/9"}));
}

TEST(SerialPortList, MissingSysfsGivesOnlyTheConfiguredPorts) {
    const auto ports = platform::SerialPortList::list("/dev/pts/3", "/nonexistent/sys/class/tty");
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].device, "/dev/pts/3");
}

}  // namespace
