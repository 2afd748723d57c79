#pragma once
// The servo: its arm's animation follows the angle, held one degree short of the model's maximum.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/world/Animator.h"

class Servo180Controller : public engine::Component {
public:
    float Servo180_Degrees = 90;
    float maxDegrees = 180;
    engine::Ref<engine::world::Animator> animator;
    float defaultDegrees = 90;

    void Set_Servo180(float newValue) { Servo180_Degrees = newValue; }
    void Reset_Servo180() { Servo180_Degrees = defaultDegrees; }

    void on_startup() override { Servo180_Degrees = defaultDegrees; }
    void on_frame() override {
        if (Servo180_Degrees >= maxDegrees) Servo180_Degrees = maxDegrees - 1;
        if (animator) animator->set_float("servoFrame", Servo180_Degrees / maxDegrees);
    }
};
