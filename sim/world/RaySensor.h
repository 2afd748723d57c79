#pragma once
// What the ray sensors (ultrasonic, IR, colour) share: the drawn ray, whose end the sensor moves
// and whose tint shows the reading (red, green, blue) and whether it is shown (alpha), and the
// conditions under which a sensor senses at all.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Color.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/RaycastHit.h"

namespace engine::world {
class Picture;
}

class RobotComponent;

class RaySensor : public engine::Component {
public:
    engine::Ref<engine::world::LineRenderer> lineRender;
    engine::Color rayColor = engine::Color::red();
    float unitRatio = 1;
    // How far behind the sensor its rays start, inside the robot: a wall that touches the body in
    // front of a sensor standing out of it is still met, and reads as touching the sensor.
    float setback = 0;

    // Tint alpha 1 when shown, 0 when hidden.
    void EnableLineRenderer(bool show);

protected:
    // The reading's colour, keeping whether the ray is shown.
    void tint(engine::Color color);
    bool manually_triggered() const;
    static bool visual_feedback();
    engine::Transform& ray() const { return lineRender->transform(); }
    // A ray along the sensor's forward axis that meets what lies within length ahead of origin,
    // and within the setback behind it.
    std::optional<engine::world::RaycastHit> cast(engine::Vec3 origin, float length,
                                                  unsigned layers = engine::world::default_raycast_layers) const;
    // Where a hit lies in the ray object's space, never behind the sensor.
    engine::Vec3 ahead_of_sensor(engine::Vec3 world_point) const;
    // The picture of a textured mesh surface the ray hit, else nullptr.
    static const engine::world::Picture* surface_picture(const engine::world::RaycastHit& hit);
};
