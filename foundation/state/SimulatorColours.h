#pragma once
// The colours the simulator offers the colour picker of a colour-sensor block: those of its active
// robot and of its active map. The simulator sets them while it runs; without an active robot
// nothing is offered.
#include <vector>

#include "engine/ui/Color.h"

struct SimulatorColours {
    static inline bool robot_active = false;
    static inline std::vector<engine::ui::Color> RobotColours;
    static inline std::vector<engine::ui::Color> MapColours;
};
