#include "InternetReachability.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"

InternetReachability* InternetReachability::Instance = nullptr;

const char* InternetReachability::name_of(Status status) {
    return status == Status::NotReachable ? "NotReachable" : "ReachableViaLocalAreaNetwork";
}

InternetReachability::Status InternetReachability::status_of_routes(const std::string& route_table) {
    // Columns: interface, destination, gateway, flags, ...; a default route has destination 0
    // and the "up" flag (1).
    std::istringstream lines(route_table);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string interface_name, destination, gateway, flags;
        if (!(fields >> interface_name >> destination >> gateway >> flags) || interface_name == "lo") continue;
        unsigned value = 0;
        const auto [end, failed] = std::from_chars(flags.data(), flags.data() + flags.size(), value, 16);
        if (failed == std::errc() && destination == "00000000" && (value & 1u)) return Status::ReachableViaLocalAreaNetwork;
    }
    return Status::NotReachable;
}

void InternetReachability::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
    engine::Scenes::keep_across_loads(object());
    invoke_repeating("check", 0, check_period, [this] { check(); });
}

void InternetReachability::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void InternetReachability::check() {
    std::ifstream file(route_table);
    std::stringstream text;
    text << file.rdbuf();
    const Status now = status_of_routes(text.str());
    if (checked_ && now == status_) return;
    checked_ = true;
    status_ = now;
    engine::Log::info(std::string("Internet Connection Status changed to: ") + name_of(now));
}
