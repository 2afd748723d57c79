/*
 * Enters a collider into the current physics world when enabled and takes it out when disabled.
 */
#include "Collider.h"

#include "PhysicsWorld.h"
#include "RigidBody.h"
#include "engine/core/SceneObject.h"

namespace engine::world {

RigidBody* Collider::attached_rigidbody() const { return object().get_component_in_parent<RigidBody>(); }

void Collider::on_enable() { PhysicsWorld::current().add(*this); }

void Collider::on_disable() {
    // With no world left there is nothing to leave.
    if (auto* w = PhysicsWorld::current_or_null()) w->remove(*this);
}

}  // namespace engine::world
