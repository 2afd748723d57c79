/*
 * Keeps one signed speed per wheel, speedLeft and speedRight, as the link between input and
 * physics. A frame's key changes set it to -1, 0 or +1; each fixed step multiplies it by
 * maxMotorTorque, so the default 10 gives -10, 0 or 10.
 */
#include "PlayerController.h"

#include "engine/ui/EventSystem.h"
#include "engine/world/WheelCollider.h"

void PlayerController::on_frame() {
    auto* events = engine::ui::EventSystem::current_or_null();
    if (!events || events->focused_input_field()) return;
    const auto& input = events->input();
    using engine::ui::Key;
    // One key per wheel and direction: down drives, up stops.
    const struct {
        Key key;
        int& speed;
        int direction;
        bool& flag;
    } keys[] = {{Key::Q, speedLeft, -1, left_Wheel_Left},
                {Key::A, speedLeft, +1, left_Wheel_Right},
                {Key::W, speedRight, -1, right_Wheel_Left},
                {Key::S, speedRight, +1, right_Wheel_Right}};
    // speed and flag are references, so each row writes straight into the component's own fields.
    for (const auto& k : keys) {
        if (input.key_went_down(k.key)) k.speed = k.direction, k.flag = true;
        if (input.key_went_up(k.key)) k.speed = 0, k.flag = false;
    }
}

void PlayerController::on_fixed_step() {
    if (leftWheel) leftWheel->motor_torque = maxMotorTorque * static_cast<float>(speedLeft);
    if (rightWheel) rightWheel->motor_torque = maxMotorTorque * static_cast<float>(speedRight);
}
