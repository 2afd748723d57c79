/*
 * Passes velocities and forces from scene code on to the Bullet body in body_. While there is no
 * body, velocities that are set wait in the fields, but forces are dropped.
 */
#include "RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "PhysicsWorld.h"

namespace engine::world {

namespace {
btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
}  // namespace

btRigidBody* RigidBody::live_body() const {
    // A pending build can change body_, so the world is brought up to date before the pointer is
    // read.
    if (auto* w = PhysicsWorld::current_or_null(); w && is_active_and_enabled()) w->prepare();
    return body_;
}

Vec3 RigidBody::velocity() const {
    btRigidBody* b = live_body();
    return b ? vec(b->getLinearVelocity()) : velocity_;
}

void RigidBody::set_velocity(Vec3 v) {
    velocity_ = v;
    if (btRigidBody* b = live_body()) b->setLinearVelocity(bt(v));
}

Vec3 RigidBody::angular_velocity() const {
    btRigidBody* b = live_body();
    return b ? vec(b->getAngularVelocity()) : angular_velocity_;
}

void RigidBody::set_angular_velocity(Vec3 w) {
    angular_velocity_ = w;
    if (btRigidBody* b = live_body()) b->setAngularVelocity(bt(w));
}

void RigidBody::add_force(Vec3 force) {
    if (btRigidBody* b = live_body()) b->applyCentralForce(bt(force));
}

void RigidBody::add_force_at_position(Vec3 force, Vec3 world_point) {
    // Bullet wants the point as an offset from the centre of mass, along the world axes.
    if (btRigidBody* b = live_body()) b->applyForce(bt(force), bt(world_point) - b->getCenterOfMassPosition());
}

Vec3 RigidBody::point_velocity(Vec3 world_point) const {
    btRigidBody* b = live_body();
    if (!b) return velocity_;
    return vec(b->getVelocityInLocalPoint(bt(world_point) - b->getCenterOfMassPosition()));
}

void RigidBody::on_enable() { PhysicsWorld::current().add(*this); }

void RigidBody::on_disable() {
    // current() would make a world just to leave it; without one there is nothing to leave.
    if (auto* w = PhysicsWorld::current_or_null()) w->remove(*this);
}

}  // namespace engine::world
