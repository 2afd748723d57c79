#pragma once
// The robot's firmware flash as the robot scene runs it: a failure turns the update panel to its
// failure page, which says what failed and offers the update again.
#include "tools/LWXUpdateFW.h"

namespace engine::ui {
class Text;
}

class RobotFirmwareUpdate final : public LWXUpdateFW {
public:
    // The failure page's sentence for the child and its small print for a grown-up.
    engine::ui::Text* Failure_Text = nullptr;
    engine::ui::Text* Failure_Detail = nullptr;

protected:
    void report_failure(Failed_Step step, const std::string& why) override;
};
