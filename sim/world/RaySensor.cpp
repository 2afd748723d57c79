/*
 * Gives the ray sensors their common casting, drawing and gating helpers. The drawn ray's tint
 * holds two independent things, reading colour and visibility, so each setter preserves the
 * other's part. Casting and local coordinates both use the line renderer's transform, so
 * lineRender must be set before either is called.
 */
#include "RaySensor.h"

#include "RobotComponent.h"
#include "RobotManager.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PhysicsWorld.h"

using engine::Color;

void RaySensor::EnableLineRenderer(bool show) {
    if (lineRender) lineRender->material->tint_color = rayColor.with_alpha(show ? 1.0f : 0.0f);
}

void RaySensor::tint(Color color) {
    rayColor = color;
    // Keeps the current alpha, so a new reading does not reveal a hidden ray.
    if (lineRender) lineRender->material->tint_color = color.with_alpha(lineRender->material->tint_color.a);
}

bool RaySensor::manually_triggered() const {
    const auto* part = get_component<RobotComponent>();
    return part && part->isManuallyTriggered;
}

bool RaySensor::visual_feedback() { return RobotManager::Instance && RobotManager::Instance->visual_feedback; }

std::optional<engine::world::RaycastHit> RaySensor::cast(engine::Vec3 origin, float length, unsigned layers) const {
    const engine::Vec3 forward = ray().world_rotation().rotate({0, 0, 1});
    // Start and length shift together: with length 10 and setback 2 the ray runs 12 units from 2
    // behind, still ending 10 ahead.
    return engine::world::PhysicsWorld::current().raycast(origin - forward * setback, forward, length + setback, layers);
}

engine::Vec3 RaySensor::ahead_of_sensor(engine::Vec3 world_point) const {
    engine::Vec3 local = ray().inverse_transform_point(world_point);
    // A hit within the setback has negative z and is moved to 0; x and y are kept.
    if (local.z < 0) local.z = 0;
    return local;
}

const engine::world::Picture* RaySensor::surface_picture(const engine::world::RaycastHit& hit) {
    const auto* renderer = hit.object->get_component<engine::world::MeshRenderer>();
    if (!renderer || !renderer->shared_material || !renderer->shared_material->main_texture || !hit.collider->is_mesh())
        return nullptr;
    return renderer->shared_material->main_texture.get();
}
