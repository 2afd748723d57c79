#pragma once
// Presses of the robot's virtual buttons, each step a "VB:" line written by the link that carries
// it: the play/stop button's short press toggles the robot's program, its long press is held 3 s.
#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/Routine.h"

class VirtualButtonPress {
public:
    using Write = std::function<void(std::span<const std::uint8_t>)>;

    // "100100", 0.1 s, "100000", 0.05 s, "000000" for play/stop; "100000", 0.05 s, "000000" otherwise.
    static engine::Routine Short(Write write, bool play_stop);
    // "100100", 3 s, "100000", 0.05 s, "000000".
    static engine::Routine Long(Write write);

private:
    static engine::Routine press(Write write, double hold);
};
