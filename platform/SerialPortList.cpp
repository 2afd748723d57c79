#include "SerialPortList.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string first_line(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The ttys the kernel writes its console to ("tty0 ttyS0"); they are never controllers.
std::set<std::string> active_consoles(const fs::path& sys_class_tty) {
    std::set<std::string> names;
    std::istringstream words(first_line(sys_class_tty / "console" / "active"));
    for (std::string word; words >> word;) names.insert(word);
    return names;
}

// A legacy UART slot with no chip behind it reports type 0.
bool placeholder_uart(const fs::path& entry) {
    std::error_code ec;
    return fs::exists(entry / "type", ec) && first_line(entry / "type") == "0";
}

void find_usb_ids(const fs::path& entry, SerialPortInfo& info) {
    std::error_code ec;
    fs::path dir = fs::canonical(entry / "device", ec);
    // The ids sit on the USB device, a level or two above its interface.
    for (int up = 0; !ec && up < 4 && !dir.empty() && dir != dir.root_path(); ++up, dir = dir.parent_path()) {
        if (fs::exists(dir / "idVendor", ec) && fs::exists(dir / "idProduct", ec)) {
            info.vendor_id = first_line(dir / "idVendor");
            info.product_id = first_line(dir / "idProduct");
            return;
        }
    }
}

}  // namespace

std::vector<SerialPortInfo> SerialPortList::list(const std::string& extra, const fs::path& sys_class_tty,
                                                 const fs::path& dev) {
    std::vector<SerialPortInfo> ports;
    std::error_code ec;
    const std::set<std::string> consoles = active_consoles(sys_class_tty);
    for (const fs::directory_entry& entry : fs::directory_iterator(sys_class_tty, ec)) {
        const std::string name = entry.path().filename().string();
        if (consoles.count(name)) continue;
        if (!fs::exists(entry.path() / "device" / "driver", ec)) continue;
        if (placeholder_uart(entry.path())) continue;
        SerialPortInfo info{(dev / name).string(), "", ""};
        find_usb_ids(entry.path(), info);
        ports.push_back(std::move(info));
    }
    std::sort(ports.begin(), ports.end(), [](const auto& a, const auto& b) { return a.device < b.device; });

    std::istringstream items(extra);
    for (std::string item; std::getline(items, item, ';');) {
        item.erase(0, item.find_first_not_of(" \t"));
        item.erase(item.find_last_not_of(" \t") + 1);
        if (item.empty()) continue;
        if (std::none_of(ports.begin(), ports.end(), [&](const auto& p) { return p.device == item; }))
            ports.push_back({item, "", ""});
    }
    return ports;
}

}  // namespace platform
