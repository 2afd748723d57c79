#pragma once
// A motor of a simulated robot: each physics step it pushes its part at the commanded speed and
// turns the wheel picture (or, when animated, drives the part's animation). The click count only
// snaps to its target when within 7 of it; the step loop does the rest.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/world/Animator.h"
#include "engine/world/RigidBody.h"

class MotorController : public engine::Component {
public:
    bool animated = false;
    float Motor_Speed = 100;
    int Motor_Direction = 1;
    float Speed_Control = 10;
    float Rotate_Control = 10;
    engine::Ref<engine::world::RigidBody> myRigidbody;
    engine::Ref<engine::SceneObject> meshRender;
    engine::Ref<engine::world::Animator> animator, secondaryAnimator;
    engine::Ref<engine::SceneObject> GearBetween, SecondaryWheel;
    bool isLeft = false, isRight = false;
    int clicks = 0;
    int setPosition = 0;

    // The turning sense the overlay shows: "CL", "ACL", "IDLE", or "" for a motor on neither side.
    std::string GetDirectionMapping() const;

    void on_startup() override;
    void on_fixed_step() override;
    void on_frame() override;
};
