#pragma once
// The shape an object has for the physics: a box, sphere, upright cylinder or a triangle mesh
// (static surfaces only). A collider belongs to the nearest rigid body on its object or above it
// and moves with it; without one it stays where its object is. A trigger collider only reports
// what enters, stays in and leaves it (to TriggerHandler components on both objects).
#include <cstdint>
#include <memory>

#include "Mesh.h"
#include "engine/core/Component.h"

namespace engine::world {

class RigidBody;

enum class ColliderKind { Box, Sphere, Cylinder, Mesh };

struct ColliderShape {
    ColliderKind kind = ColliderKind::Box;
    Vec3 size{1, 1, 1};
    float radius = 0.5f;
    // Along the local y axis.
    float height = 1;
    std::shared_ptr<const Mesh> mesh;

    static ColliderShape box(Vec3 size) { return {ColliderKind::Box, size, 0, 0, nullptr}; }
    static ColliderShape sphere(float radius) { return {ColliderKind::Sphere, {}, radius, 0, nullptr}; }
    static ColliderShape cylinder(float radius, float height) { return {ColliderKind::Cylinder, {}, radius, height, nullptr}; }
    static ColliderShape triangles(std::shared_ptr<const Mesh> mesh) { return {ColliderKind::Mesh, {}, 0, 0, std::move(mesh)}; }
};

class Collider : public Component {
public:
    explicit Collider(ColliderShape shape, bool is_trigger = false) : shape_(std::move(shape)), is_trigger_(is_trigger) {}

    const ColliderShape& shape() const { return shape_; }
    bool is_trigger() const { return is_trigger_; }
    bool is_mesh() const { return shape_.kind == ColliderKind::Mesh; }
    // Offset of the shape from its object, in the object's space.
    Vec3 center;
    float friction = 0.6f;

    // The body it moves with, or nullptr for a static collider.
    RigidBody* attached_rigidbody() const;
    // Order in which colliders came into the world: reports of one step follow it.
    std::uint64_t serial() const { return serial_; }

    void on_enable() override;
    void on_disable() override;

private:
    friend class PhysicsWorld;
    ColliderShape shape_;
    bool is_trigger_;
    std::uint64_t serial_ = 0;
};

// Told about the colliders inside a trigger, once per physics step.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void on_trigger_enter(Collider& other) {}
    virtual void on_trigger_stay(Collider& other) {}
    virtual void on_trigger_exit(Collider& other) {}
};

}  // namespace engine::world
