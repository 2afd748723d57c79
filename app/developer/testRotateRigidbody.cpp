/*
 * Overwrites the body's whole velocity each physics step, and does nothing without a RigidBody.
 */
#include "app/developer/testRotateRigidbody.h"

#include "engine/world/RigidBody.h"

void testRotateRigidbody::on_fixed_step() {
    if (auto* body = get_component<engine::world::RigidBody>())
        body->set_velocity(transform().world_rotation().rotate({0, 0, 1}) * value);
}
