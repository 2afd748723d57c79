#pragma once
// The physics of one running engine, on Bullet: rigid bodies with their colliders, static
// colliders, fixed joints, trigger reports and ray casts. It hooks itself into the engine on first
// use and steps once after every fixed step, at the fixed step's length, so a scene moves the same
// way on every run given the same inputs.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "RaycastHit.h"

namespace engine {
class Engine;
}

namespace engine::world {

class Collider;
class FixedJoint;
class RigidBody;
}  // namespace engine::world

class btCollisionObject;

namespace engine::world {

class PhysicsWorld {
public:
    // The world of the running engine, made on first use.
    static PhysicsWorld& current();
    // nullptr when there is no engine or nothing used the physics in it yet.
    static PhysicsWorld* current_or_null();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const { return gravity_; }
    void set_gravity(Vec3 g);

    // The nearest non-trigger collider on the layers of layer_mask within max_distance along
    // direction (made unit length) from origin; the colliders of ignore (a wheel's own body) are
    // passed through.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float max_distance,
                                      unsigned layer_mask = default_raycast_layers, const RigidBody* ignore = nullptr);

    // One step of dt seconds: bodies moved by code are put where their objects are, the physics
    // steps, objects follow their bodies, then triggers report what is inside them.
    void step(float dt);

    // Every non-trigger collider on the layers of layer_mask that the ray meets, once each, nearest first.
    std::vector<RaycastHit> raycast_all(Vec3 origin, Vec3 direction, float max_distance, unsigned layer_mask = all_layers);

    // Brings the Bullet world up to date with the components; steps and rays do it themselves.
    void prepare() {
        if (!built_) build();
    }

    // Components join while active and enabled.
    void add(Collider& c);
    void remove(Collider& c);
    void add(RigidBody& b);
    void remove(RigidBody& b);
    void add(FixedJoint& j);
    void remove(FixedJoint& j);

private:
    struct Bullet;
    struct Entry;
    void structure_changed();
    void build();
    void take_down();
    void push_poses();
    void pull_poses();
    void report_triggers();
    static std::optional<RaycastHit> make_hit(const btCollisionObject& object, int part, Vec3 point, Vec3 normal,
                                              float distance);

    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::vector<FixedJoint*> joints_;
    bool built_ = false;
    Vec3 gravity_{0, -9.81f, 0};
    std::uint64_t next_serial_ = 1;
    // Trigger and the collider inside it, as of the last step.
    std::vector<std::pair<Collider*, Collider*>> inside_;
};

}  // namespace engine::world
