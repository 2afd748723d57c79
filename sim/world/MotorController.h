#pragma once
// A motor of a simulated robot: each physics step it pushes its part at the commanded speed and
// turns the wheel picture (or, when animated, drives the part's animation). The click count only
// snaps to its target when within 7 of it; the step loop does the rest.
//
// Every motor part faces the robot's front, and a direction of -1 rolls its wheel forward. The
// two drive motors are mounted mirrored: a command (positive clockwise) rolls a left-hand wheel
// forward when it is anticlockwise and a right-hand one when it is clockwise, so the right-hand
// motor turns the other way for the same command. That is the one rule for a wheel's sense:
// command() and commanded() apply it, roll() bypasses it.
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

    // A right-hand motor (marked, or named "BR_..."): the same command turns it the other way.
    bool mirrored() const;
    // A command of the program or the keypad, -100 to 100: direction and speed.
    void command(int value);
    // The command the motor carries, -100 to 100.
    int commanded() const;
    // Rolls the wheel forward (positive) or back at that speed, whichever side it is on.
    void roll(int forward_speed);
    // The turning sense the overlay shows: "CL", "ACL", "IDLE", or "" for a motor on neither side.
    std::string GetDirectionMapping() const;

    void on_startup() override;
    void on_fixed_step() override;
    void on_frame() override;
};
