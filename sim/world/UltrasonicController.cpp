/*
 * Each fixed step outside the 3D simulator mode resets the drawn ray, casts up to three rays and
 * ends the drawn one at the nearest hit. That end point is shared state: Set_IsSensed reads the
 * distance back from it, so it must be placed first. A manual trigger skips the casting, and so
 * does a hidden player page.
 */
#include "UltrasonicController.h"

#include "RobotManager.h"
#include "engine/world/Collider.h"

using engine::Color;

namespace {
// Robot pieces and the robot's own parts live on this layer; the ultrasonic rays pass it.
constexpr int piece_layer = 10;
}  // namespace

void UltrasonicController::Set_IsSensed(bool value) {
    if (value) {
        // With unitRatio 2.5, an end at z 30 reads 30 * 10 / 2.5 = 120 cm.
        isSensedDistanced = lineRender ? lineRender->get_position(1).z * 10 / unitRatio : 0;
        tint(Color::green());
    } else {
        isSensedDistanced = 999;
        tint(Color::red());
    }
}

void UltrasonicController::Set_Analog_Value(int value) {
    if (lineRender) lineRender->set_position(1, {0, 0, static_cast<float>(value) * 90 / 300});
}

void UltrasonicController::on_fixed_step() {
    if (component_mode == Component_Mode::SIMULATOR_3D_MODE || !lineRender) return;
    const bool showing = RobotManager::player_page_showing();
    if (!manually_triggered()) {
        lineRender->set_position(1, {0, 0, 30.4849f});
        if (showing) {
            float nearest = 999;
            const engine::SceneObject& rays = lineRender->object();
            for (std::size_t i = 1; i <= 3 && i < rays.child_count(); ++i) {
                // The reverse scale: 200 cm reaches 200 * 2.5 / 10 = 50 scene units.
                auto hit = cast(rays.child(i).transform().world_position(), Ultrasonic_Threshold * unitRatio / 10,
                                engine::world::all_layers & ~(1u << piece_layer));
                if (!hit || hit->collider->object().compare_tag("Piece")) continue;
                const float forward = ahead_of_sensor(hit->point).z;
                if (forward > nearest) continue;
                nearest = forward;
                lineRender->set_position(1, {0, 0, forward});
                // A printed surface (a track on the floor) shortens the ray but is no obstacle.
                if (!surface_picture(*hit)) Set_IsSensed(true);
            }
            if (nearest == 999) Set_IsSensed(false);
        }
    }
    if (showing) EnableLineRenderer(visual_feedback());
}
