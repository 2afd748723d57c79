#pragma once
// Drives the robot's two wheels from the keys W (forward), S (back), A (turn left) and D (turn
// right) while no program plays. The wheels are written only while keys drive them and once more
// when the last key is let go, so that the on-screen keypad, which drives the same wheels while
// no program plays, is not cancelled by a keyboard nobody touches.
#include "MotorController.h"

class RobotKeysController : public engine::Component {
public:
    // The robot's left and right wheels; at start-up, when unset, the robot's own.
    engine::Ref<MotorController> Left_Wheel, Right_Wheel;

protected:
    void on_startup() override;
    void on_frame() override;

private:
    bool driving_ = false;
};
