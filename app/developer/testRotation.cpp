/*
 * Combines a delayed, frame-rate independent turn with a ray cast each frame. The turn comes
 * first, so the ray uses the pose after it.
 */
#include "app/developer/testRotation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PhysicsWorld.h"

void testRotation::on_startup() { started_ = engine::Time::time(); }

void testRotation::on_frame() {
    if (engine::Time::time() - started_ >= 2 && rotationleft > 0) {
        // The cap makes the last step land exactly on the total: at 10 degrees a second a 0.02 s
        // frame turns 0.2, but only 0.15 if that is left.
        const float turn = std::min(divider * static_cast<float>(engine::Time::delta_time()), rotationleft);
        transform().set_local_rotation(transform().local_rotation() * engine::Quat::axis_angle({1, 0, 0}, turn));
        rotationleft -= turn;
    }
    if (!rayEncoder || !mat) return;
    const engine::Vec3 along = rayEncoder->transform().world_rotation().rotate({1, 0, 0});
    if (auto hit = engine::world::PhysicsWorld::current().raycast(rayEncoder->transform().world_position(), along, 40))
        if (auto* renderer = hit->object ? hit->object->get_component<engine::world::MeshRenderer>() : nullptr)
            renderer->shared_material = mat;
}
