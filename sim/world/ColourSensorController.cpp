/*
 * Turns what lies under the sensor into a colour reading, frame by frame. on_frame first draws the
 * line at full reach, then, while the player page shows, casts a ray, moves the line's end to the
 * hit and passes the colour found to Set_IsSensed, which stores it and tints the sensor. A manual
 * trigger suspends all of this except the line's visibility.
 */
#include "ColourSensorController.h"

#include "RobotManager.h"
#include "engine/world/MeshRenderer.h"

using engine::Color;

void ColourSensorController::Set_IsSensed(float red, float green, float blue) {
    isSensedColour = {red * 255.0, green * 255.0, blue * 255.0};
    tint({red, green, blue, 1});
}

void ColourSensorController::on_frame() {
    if (!lineRender) return;
    const bool showing = RobotManager::player_page_showing();
    if (!manually_triggered()) {
        // With the defaults, 1.5 * 4.5 / 10 gives a reach of 0.675 units.
        const float reach = ColourSensor_Threshold * unitRatio / 10;
        const engine::Vec3 backward = -transform().world_rotation().rotate({0, 0, 1});
        lineRender->set_position(1, ray().world_rotation().inverse().rotate(backward) * reach);
        if (showing) {
            auto hit = cast(ray().world_position(), reach);
            const auto* renderer = hit ? hit->object->get_component<engine::world::MeshRenderer>() : nullptr;
            if (hit) lineRender->set_position(1, ray().inverse_transform_point(hit->point));
            // A surface without a renderer or material reads white, as a miss does. Past this test
            // hit is known to be set, since renderer is null without one.
            if (!renderer || !renderer->shared_material) {
                Set_IsSensed(1, 1, 1);
            } else {
                const engine::world::Material& material = *renderer->shared_material;
                const auto* picture = material.main_texture.get();
                if (type == DetectType::MESH || !picture) {
                    Set_IsSensed(material.color.r, material.color.g, material.color.b);
                } else if (picture->readable()) {
                    // A picture that cannot be read leaves the reading as it was.
                    const Color pixel = picture->pixel_at(hit->texture_coord);
                    Set_IsSensed(pixel.r, pixel.g, pixel.b);
                }
            }
        }
    }
    if (showing) EnableLineRenderer(visual_feedback());
}
