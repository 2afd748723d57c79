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
    if (!animated) pause_hook(engine::RepeatingHook::Frame);
}

void MotorController::on_fixed_step() {
    if (!animated) {
        const float speed = Motor_Speed * static_cast<float>(Motor_Direction);
        if (myRigidbody) myRigidbody->set_velocity(-(transform().world_rotation().rotate({0, 0, 1}) * (speed / Speed_Control)));
        if (!(BoardFlags::Current && BoardFlags::Current->_isQuillan)) Rotate_Control = 1;
        turn_about_first_axis(meshRender.get(), -speed / Speed_Control / Rotate_Control);
        turn_about_first_axis(GearBetween.get(), speed / Speed_Control);
        turn_about_first_axis(SecondaryWheel.get(), -speed / Speed_Control);
    }
    if (clicks > setPosition - 7 && clicks < setPosition + 7) clicks = setPosition;
}

void MotorController::on_frame() {
    if (!animated) return;
    if (animator) animator->set_float("motorSpeed", Motor_Speed / 100 * static_cast<float>(Motor_Direction));
    if (secondaryAnimator) secondaryAnimator->set_float("motorSpeed", Motor_Speed / 100 * static_cast<float>(-Motor_Direction));
}

std::string MotorController::GetDirectionMapping() const {
    const std::string& name = object().name();
    const char* sense[] = {"ACL", "IDLE", "CL"};  // by direction -1, 0, +1 on the left
    const int d = Motor_Direction < 0 ? 0 : Motor_Direction == 0 ? 1 : 2;
    if (name.find("L_") != std::string::npos || isLeft) return sense[d];
    if (name.find("R_") != std::string::npos || isRight) return sense[2 - d];
    return "";
}
