#pragma once
// A wheel on a spring under the rigid body above it: each fixed step it feels for the ground
// along the body's down axis, holds the body up with spring and damper, drives it with its motor
// torque, brakes, and grips sideways up to what the load allows.
#include <optional>

#include "RaycastHit.h"
#include "engine/core/Component.h"

namespace engine::world {

class WheelCollider : public Component {
public:
    float radius = 0.5f;
    float suspension_distance = 0.3f;
    float spring = 3500;
    float damper = 450;
    float friction = 1;
    float motor_torque = 0;
    float brake_torque = 0;
    // Degrees about the body's up axis.
    float steer_angle = 0;
    unsigned layer_mask = default_raycast_layers;

    bool is_grounded() const { return ground_.has_value(); }
    const std::optional<RaycastHit>& ground_hit() const { return ground_; }
    // Turns per minute of the wheel rolling on the ground.
    float rpm() const { return rpm_; }

    void on_fixed_step() override;

private:
    std::optional<RaycastHit> ground_;
    float rpm_ = 0;
};

}  // namespace engine::world
