#pragma once
// Drives the robot's two wheels from the keys W, S, A and D while no program plays; with no key
// held the wheels stand still.
#include "MotorController.h"

class RobotKeysController : public engine::Component {
public:
    engine::Ref<MotorController> Left_Wheel, Right_Wheel;

protected:
    void on_frame() override;
};
