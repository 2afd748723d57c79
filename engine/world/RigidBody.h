#pragma once
// Makes its object move under the physics: gravity, contacts, joints and the velocities code
// sets. Its object's transform follows the body after each step; moving the transform from code
// moves the body there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace engine::world {

class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1) : mass(mass) {}

    float mass;
    bool is_kinematic = false;
    bool use_gravity = true;
    float linear_damping = 0;
    float angular_damping = 0.05f;
    // 1 lets the body turn about that world axis, 0 holds it.
    Vec3 angular_factor{1, 1, 1};

    Vec3 velocity() const;
    void set_velocity(Vec3 v);
    Vec3 angular_velocity() const;
    // Radians per second about each world axis.
    void set_angular_velocity(Vec3 w);
    void add_force(Vec3 force);
    void add_force_at_position(Vec3 force, Vec3 world_point);
    // The velocity of a point fixed to the body, at world_point.
    Vec3 point_velocity(Vec3 world_point) const;

    void on_enable() override;
    void on_disable() override;

private:
    friend class PhysicsWorld;
    // The Bullet body, built first when the world's objects changed.
    btRigidBody* live_body() const;
    btRigidBody* body_ = nullptr;
    // Held until the body exists, and carried over when the world builds it again.
    Vec3 velocity_, angular_velocity_;
};

}  // namespace engine::world
