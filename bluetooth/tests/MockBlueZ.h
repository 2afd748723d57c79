#pragma once
// BlueZ for a test: a private D-Bus daemon that the test starts, with python3-dbusmock's bluez5
// template on it, and this process's system-bus address pointed at it (for this process only).
// The test adds the adapter, the devices and a device's serial service; the board behind the
// service sees the writes and sends notifications through this object. Debian's own interpreter
// runs the mock, whatever python3 comes first on PATH.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace sdbus {
class IConnection;
}

namespace bluetooth_test {

class MockBlueZ {
public:
    static constexpr const char* kInterpreter = "/usr/bin/python3";

    // Throws std::runtime_error naming what is missing (the daemon, the interpreter, the module).
    MockBlueZ();
    ~MockBlueZ();

    void add_adapter();
    // The adapter switched off, as its Powered property changing says (a radio switch, the
    // system's settings); the devices on it are left as they were.
    void power_off_adapter();
    // The device's object path.
    std::string add_device(const std::string& address, const std::string& name, int rssi);
    void remove_device(const std::string& path);
    // The board's serial service under the device, with its write and notify characteristics.
    void add_serial_service(const std::string& device_path);

    // What the program wrote to the write characteristic since the last call, one entry a write.
    std::vector<std::vector<std::uint8_t>> take_writes();
    // One notification on the notify characteristic.
    void notify(std::span<const std::uint8_t> bytes);

private:
    std::unique_ptr<platform::Process> daemon_, mock_;
    std::unique_ptr<sdbus::IConnection> bus_;
    std::unique_ptr<void, std::function<void(void*)>> writes_match_;
    std::string previous_address_;
    bool had_address_ = false;
    std::string write_path_, notify_path_;
    std::mutex mutex_;
    std::deque<std::vector<std::uint8_t>> writes_;
};

}  // namespace bluetooth_test
