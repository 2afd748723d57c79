/*
 * Turns pointer pixels into world positions: the grab stores the object's depth and its gap from
 * the grabbed point, and each drag step casts a new ray to that depth and adds the gap back.
 */
#include "app/simulator/Drag.h"

#include "engine/core/SceneObject.h"
#include "engine/world/Camera.h"

using engine::Vec2;
using engine::Vec3;

namespace {
Vec3 ahead_of(const engine::world::Camera& camera) {
    return camera.object().transform().world_rotation().rotate({0, 0, 1});
}
}  // namespace

// The point under the pointer whose depth along the view is screenPoint's.
Vec3 Drag::world_point(Vec2 pointer) const {
    const engine::world::Ray ray = mainCamera->pixel_ray(pointer.x, pointer.y);
    const Vec3 eye = mainCamera->object().transform().world_position(), ahead = ahead_of(*mainCamera);
    const float along = Vec3::dot(ray.direction, ahead);
    // Each unit of t adds `along` to the depth, so from the eye with along 0.8 and a depth of 4, t
    // is 5.
    const float t = (screenPoint.z - Vec3::dot(ray.origin - eye, ahead)) / along;
    return ray.origin + ray.direction * t;
}

void Drag::OnMouseDown(Vec2 pointer) {
    if (!mainCamera) return;
    const Vec3 at = object().transform().world_position();
    const Vec2 pixel = mainCamera->world_to_pixel(at);
    screenPoint = {pixel.x, pixel.y, Vec3::dot(at - mainCamera->object().transform().world_position(), ahead_of(*mainCamera))};
    // world_point reads the depth just stored in screenPoint, so this must come last.
    offset = at - world_point(pointer);
}

void Drag::OnMouseDrag(Vec2 pointer) {
    if (!mainCamera) return;
    object().transform().set_world_position(world_point(pointer) + offset);
}
