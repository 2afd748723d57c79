#include "RobotKeysController.h"

#include "Robot.h"
#include "RobotComponent.h"
#include "SimulationManager.h"
#include "engine/ui/EventSystem.h"

using engine::ui::Key;

// The wheels are the driving motors furthest to the robot's left and right.
void RobotKeysController::on_startup() {
    auto* robot = get_component<Robot>();
    if (!robot || (Left_Wheel && Right_Wheel)) return;
    const engine::Vec3 centre = transform().world_position(), right = transform().world_rotation().rotate({1, 0, 0});
    float leftmost = 0, rightmost = 0;
    for (RobotComponent* part : robot->Parts) {
        auto* motor = part->get_component<MotorController>();
        if (!motor || motor->animated) continue;
        const engine::Vec3 at = motor->transform().world_position() - centre;
        const float side = at.x * right.x + at.y * right.y + at.z * right.z;
        if (side < leftmost) leftmost = side, Left_Wheel = motor;
        if (side > rightmost) rightmost = side, Right_Wheel = motor;
    }
}

void RobotKeysController::on_frame() {
    if (!Left_Wheel || !Right_Wheel) return;
    if (SimulationManager::Instance && SimulationManager::Instance->playbackState == PlaybackState::PLAYING) {
        driving_ = false;
        return;
    }
    // Each wheel's share of the move: 1 rolls that side forward, -1 back.
    int left = 0, right = 0;
    if (auto* events = engine::ui::EventSystem::current_or_null()) {
        // A later key in this order wins over an earlier one.
        struct Drive {
            Key key;
            int left, right;
        };
        for (Drive d : {Drive{Key::W, 1, 1}, Drive{Key::S, -1, -1}, Drive{Key::A, -1, 1}, Drive{Key::D, 1, -1}})
            if (events->input().key_held(d.key)) {
                left = d.left;
                right = d.right;
            }
    }
    const bool held = left != 0;
    if (!held && !driving_) return;
    driving_ = held;
    Left_Wheel->roll(left * 100);
    Right_Wheel->roll(right * 100);
}
