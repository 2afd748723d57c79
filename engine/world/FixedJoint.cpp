/*
 * Enters the joint in the physics while enabled; leaving does not create a world.
 */
#include "FixedJoint.h"

#include "PhysicsWorld.h"

namespace engine::world {

void FixedJoint::on_enable() { PhysicsWorld::current().add(*this); }

void FixedJoint::on_disable() {
    if (auto* w = PhysicsWorld::current_or_null()) w->remove(*this);
}

}  // namespace engine::world
