#pragma once
// Logs each change of the machine's network reachability. On Linux the check reads what the
// kernel knows (an interface that is up with a default route) and sends nothing. The first
// instance stays across scene loads; a later one destroys its own object.
#include <filesystem>
#include <string>

#include "engine/core/Component.h"

class InternetReachability : public engine::Component {
public:
    enum class Status { NotReachable, ReachableViaLocalAreaNetwork };
    static InternetReachability* Instance;

    void on_startup() override;
    void on_destroy() override;

    static const char* name_of(Status status);
    // From the kernel's route table (the text of /proc/net/route).
    static Status status_of_routes(const std::string& route_table);

    std::filesystem::path route_table = "/proc/net/route";
    double check_period = 5;
    Status status() const { return status_; }

private:
    void check();
    Status status_ = Status::NotReachable;
    bool checked_ = false;
};
