#include "GetPorts.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/SerialPortList.h"

void GetPorts::on_startup() { engine::Log::info("Port: " + GetPortName()); }

std::string GetPorts::GetPortName() {
    std::vector<std::string> names;
    for (const auto& port : platform::SerialPortList::list(engine::Settings::get_string("serial_ports_extra"))) names.push_back(port.device);
    engine::Log::info("----- serial ports -----");
    engine::Log::info("length of portnames: " + std::to_string(names.size()));
    if (names.empty()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
    }
    const auto tty = std::find_if(names.begin(), names.end(), [](const std::string& name) { return name.rfind("/dev/tty", 0) == 0; });
    return tty == names.end() ? "" : *tty;
}
