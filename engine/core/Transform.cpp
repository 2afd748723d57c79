/*
 * Turns local placements into world ones and back. World values are worked out on each request by
 * a walk over the parents, and the setters of world values convert into the parent's space and
 * store local ones. The stale mark plays no part in that: it runs down the children to tell others
 * that what they derived is out of date.
 */
#include "Transform.h"

#include <vector>

#include "SceneObject.h"

namespace engine {

Transform* Transform::parent_transform() const {
    SceneObject* parent = object_ ? object_->parent() : nullptr;
    return parent ? &parent->transform() : nullptr;
}

void Transform::mark_stale(bool reported) {
    if (stale_) return;
    stale_ = true;
    // became_stale() stands first so that it runs even when reported is already true.
    reported = became_stale(reported) || reported;
    if (!object_) return;
    for (std::size_t i = 0; i < object_->child_count(); ++i) object_->child(i).transform().mark_stale(reported);
}

Vec3 Transform::transform_point(Vec3 local) const {
    const WorldPose pose = world_pose();
    return pose.rotation.rotate(Vec3::scale(local, pose.scale)) + pose.position;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    const WorldPose pose = world_pose();
    Vec3 p = pose.rotation.inverse().rotate(world - pose.position);
    const Vec3 s = pose.scale;
    // An axis scaled to 0 cannot be undone and yields 0 instead of a division by zero.
    return {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
}

// From the root down, each transform placed in the one above it: a deep tree of blocks costs its
// depth, where asking each parent for its position, rotation and scale in turn cost its square.
WorldPose Transform::world_pose() const {
    // One buffer per thread is reused between calls, so placed_position() must not ask for a world
    // pose while the loop below reads it.
    thread_local std::vector<const Transform*> chain;
    chain.clear();
    for (const Transform* t = this; t; t = t->parent_transform()) chain.push_back(t);
    WorldPose pose;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = **it;
        // Needs the rotation and scale gathered from above, so it precedes their update: local x 3
        // under an unrotated parent at 10 with scale 2 lands at 10 + 6 = 16.
        pose.position = pose.rotation.rotate(Vec3::scale(t.placed_position(), pose.scale)) + pose.position;
        pose.rotation = pose.rotation * t.local_rotation_;
        pose.scale = Vec3::scale(pose.scale, t.local_scale_);
    }
    return pose;
}

void Transform::set_world_position(Vec3 p) {
    Transform* parent = parent_transform();
    set_local_position(parent ? parent->inverse_transform_point(p) : p);
}

void Transform::set_world_rotation(Quat q) {
    Transform* parent = parent_transform();
    set_local_rotation(parent ? parent->world_rotation().inverse() * q : q);
}

void Transform::restore_world(const WorldPose& pose) {
    Transform* parent = parent_transform();
    Vec3 parent_scale = parent ? parent->world_scale() : Vec3{1, 1, 1};
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    // Stored without a call to changed(); the rotation setter below makes that call. A world scale
    // of 6 under a parent scale of 2 gives 3.
    local_scale_ = {divide(pose.scale.x, parent_scale.x), divide(pose.scale.y, parent_scale.y),
                    divide(pose.scale.z, parent_scale.z)};
    set_world_rotation(pose.rotation);
    set_world_position(pose.position);
}

}  // namespace engine
