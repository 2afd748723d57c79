#pragma once
// The serial ports a controller can be on. Only real serial devices are listed: ttys that have a
// device with a driver under /sys/class/tty (USB ones with their vendor and product ids), never a
// console, never /dev at large, plus the ports a setting names (tests name pseudo-terminals there).
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct SerialPortInfo {
    std::string device;      // "/dev/ttyUSB0"
    std::string vendor_id;   // USB ids as sysfs writes them ("2341"), empty for other devices
    std::string product_id;
};

class SerialPortList {
public:
    // extra: ";"-separated device paths added after the system's ports (duplicates dropped).
    static std::vector<SerialPortInfo> list(const std::string& extra = "",
                                            const std::filesystem::path& sys_class_tty = "/sys/class/tty",
                                            const std::filesystem::path& dev = "/dev");
};

}  // namespace platform
