#pragma once
// Drives a two-wheeled model by hand: Q and A turn the left wheel backwards and forwards, W and S
// the right one, as do the four on-screen buttons (pressed and released); each physics step gives
// each wheel its motor torque. A released button stops its wheel only while it still drives it in
// that button's direction.
#include "engine/core/Component.h"

namespace engine::world {
class WheelCollider;
}

class PlayerController : public engine::Component {
public:
    void on_frame() override;
    void on_fixed_step() override;

    void Motor_1_Left(bool pressed) { press(speedLeft, -1, pressed); }
    void Motor_1_Right(bool pressed) { press(speedLeft, +1, pressed); }
    void Motor_2_Left(bool pressed) { press(speedRight, -1, pressed); }
    void Motor_2_Right(bool pressed) { press(speedRight, +1, pressed); }

    engine::world::WheelCollider* leftWheel = nullptr;
    engine::world::WheelCollider* rightWheel = nullptr;
    float maxMotorTorque = 10;
    float maxSteeringAngle = 30;
    int speedLeft = 0;
    int speedRight = 0;
    bool left_Wheel_Left = false, left_Wheel_Right = false, right_Wheel_Left = false, right_Wheel_Right = false;

private:
    static void press(int& speed, int direction, bool pressed) {
        if (pressed) speed = direction;
        else if (speed == direction) speed = 0;
    }
};
