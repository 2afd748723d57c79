#pragma once
// The robot's firmware flash as the robot scene runs it: a failure turns the update panel to its
// failure page, which says why and offers the update again.
#include "tools/LWXUpdateFW.h"

namespace engine::ui {
class Text;
}

class RobotFirmwareUpdate final : public LWXUpdateFW {
public:
    // The failure page's line for why it failed.
    engine::ui::Text* reason = nullptr;

protected:
    void report_failure(const std::string& why) override;
};
