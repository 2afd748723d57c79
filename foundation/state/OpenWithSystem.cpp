#include "foundation/state/OpenWithSystem.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "platform/IoError.h"
#include "platform/Process.h"

bool open_with_system(const std::string& target) {
    // xdg-open hands the target on and ends soon; its process is kept until then.
    static std::vector<std::unique_ptr<platform::Process>> launches;
    std::erase_if(launches, [](const auto& launch) { return !launch->running(); });
    try {
        launches.push_back(std::make_unique<platform::Process>("xdg-open", std::vector<std::string>{target}));
        return true;
    } catch (const platform::IoError& e) {
        engine::Log::warning("The default application cannot be started: " + std::string(e.what()));
        return false;
    }
}
