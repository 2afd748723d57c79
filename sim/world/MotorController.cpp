/*
 * Splits a signed command into Motor_Direction and Motor_Speed, which the engine hooks then turn
 * into motion. The physics step sets the body's velocity and turns the wheel parts of a plain
 * motor, while the frame hook feeds the animators of an animated one. Both read the same two
 * fields, so a command takes effect at the next step or frame.
 */
#include "MotorController.h"

#include "foundation/state/BoardFlags.h"

namespace {
void turn_about_first_axis(engine::SceneObject* object, float degrees) {
    if (!object) return;
    engine::Transform& t = object->transform();
    t.set_local_rotation(t.local_rotation() * engine::Quat::axis_angle({1, 0, 0}, degrees));
}
}  // namespace

void MotorController::on_startup() {
    myRigidbody = get_component<engine::world::RigidBody>();
    if (!animated && object().child_count() > 0) meshRender = &object().child(0);
    // on_frame has nothing to do for a plain motor, so animated has to be set before start-up.
    if (!animated) pause_hook(engine::RepeatingHook::Frame);
}

void MotorController::on_fixed_step() {
    if (!animated) {
        const float speed = Motor_Speed * static_cast<float>(Motor_Direction);
        // The minus makes direction -1 drive along the part's forward axis: speed 100 over
        // Speed_Control 10 gives 10 units forward. The whole velocity is replaced, sideways and
        // vertical parts included.
        if (myRigidbody) myRigidbody->set_velocity(-(transform().world_rotation().rotate({0, 0, 1}) * (speed / Speed_Control)));
        // Only a Quillan board keeps its own Rotate_Control. At speed 100 the wheel turns 10
        // degrees a step with 1, but 1 degree with 10.
        if (!(BoardFlags::Current && BoardFlags::Current->_isQuillan)) Rotate_Control = 1;
        turn_about_first_axis(meshRender.get(), -speed / Speed_Control / Rotate_Control);
        // The gear in between turns against the wheels, as meshed gears do.
        turn_about_first_axis(GearBetween.get(), speed / Speed_Control);
        turn_about_first_axis(SecondaryWheel.get(), -speed / Speed_Control);
    }
    // Both bounds are exclusive: for a target of 90, counts 84 to 96 snap to it, while 83 and 97
    // stay.
    if (clicks > setPosition - 7 && clicks < setPosition + 7) clicks = setPosition;
}

void MotorController::on_frame() {
    if (!animated) return;
    if (animator) animator->set_float("motorSpeed", Motor_Speed / 100 * static_cast<float>(Motor_Direction));
    if (secondaryAnimator) secondaryAnimator->set_float("motorSpeed", Motor_Speed / 100 * static_cast<float>(-Motor_Direction));
}

bool MotorController::mirrored() const { return isRight || object().name().starts_with("BR_"); }

void MotorController::command(int value) {
    const int direction = value > 0 ? 1 : value < 0 ? -1 : 0;
    // On a right-hand motor command(-60) stores direction 1 and speed 60; commanded() flips the
    // sign again and returns -60.
    Motor_Direction = mirrored() ? -direction : direction;
    Motor_Speed = static_cast<float>(value < 0 ? -value : value);
}

int MotorController::commanded() const {
    const int value = static_cast<int>(Motor_Speed) * Motor_Direction;
    return mirrored() ? -value : value;
}

void MotorController::roll(int forward_speed) {
    // No mirroring here, so after roll(50) commanded() reads -50 on a left-hand motor and 50 on a
    // right-hand one.
    Motor_Direction = forward_speed > 0 ? -1 : forward_speed < 0 ? 1 : 0;
    Motor_Speed = static_cast<float>(forward_speed < 0 ? -forward_speed : forward_speed);
}

// The sense of the command, clockwise or not, on either side.
std::string MotorController::GetDirectionMapping() const {
    const std::string& name = object().name();
    const bool sided = isLeft || isRight || name.find("L_") != std::string::npos || name.find("R_") != std::string::npos;
    if (!sided) return "";
    const int sense = mirrored() ? -Motor_Direction : Motor_Direction;
    return sense > 0 ? "CL" : sense < 0 ? "ACL" : "IDLE";
}
