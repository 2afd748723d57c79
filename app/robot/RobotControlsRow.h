#pragma once
// The row of the robot scene's own controls over the program area (play, stop, Wi-Fi, settings):
// small square slots between the Start block's place and the 3D view's control.
#include "engine/core/Math.h"

struct RobotControlsRow {
    static constexpr float SIZE = 36, GAP = 4;
    static constexpr int SLOTS = 4;
    static constexpr engine::Vec2 BUTTON{SIZE, SIZE};
    static constexpr engine::Vec2 ROW{SLOTS * SIZE + (SLOTS - 1) * GAP, SIZE};
    enum Slot { Play, Stop, Wifi, Settings };
    static constexpr engine::Vec2 at(Slot slot) { return {static_cast<float>(slot) * (SIZE + GAP), 0}; }
};
