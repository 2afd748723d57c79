#include "Transform.h"

#include "SceneObject.h"

namespace engine {

Transform* Transform::parent_transform() const {
    SceneObject* parent = object_ ? object_->parent() : nullptr;
    return parent ? &parent->transform() : nullptr;
}

void Transform::mark_stale(bool reported) {
    if (stale_) return;
    stale_ = true;
    reported = became_stale(reported) || reported;
    if (!object_) return;
    for (std::size_t i = 0; i < object_->child_count(); ++i) object_->child(i).transform().mark_stale(reported);
}

Vec3 Transform::transform_point(Vec3 local) const {
    Vec3 p = world_rotation().rotate(Vec3::scale(local, world_scale()));
    return p + world_position();
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    Vec3 p = world_rotation().inverse().rotate(world - world_position());
    Vec3 s = world_scale();
    return {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
}

Vec3 Transform::world_position() const {
    Transform* parent = parent_transform();
    return parent ? parent->transform_point(local_position_) : local_position_;
}

Quat Transform::world_rotation() const {
    Transform* parent = parent_transform();
    return parent ? parent->world_rotation() * local_rotation_ : local_rotation_;
}

Vec3 Transform::world_scale() const {
    Transform* parent = parent_transform();
    return parent ? Vec3::scale(parent->world_scale(), local_scale_) : local_scale_;
}

void Transform::set_world_position(Vec3 p) {
    Transform* parent = parent_transform();
    set_local_position(parent ? parent->inverse_transform_point(p) : p);
}

void Transform::set_world_rotation(Quat q) {
    Transform* parent = parent_transform();
    set_local_rotation(parent ? parent->world_rotation().inverse() * q : q);
}

WorldPose Transform::capture_world() const {
    return {world_position(), world_rotation(), world_scale()};
}

void Transform::restore_world(const WorldPose& pose) {
    Transform* parent = parent_transform();
    Vec3 parent_scale = parent ? parent->world_scale() : Vec3{1, 1, 1};
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    local_scale_ = {divide(pose.scale.x, parent_scale.x), divide(pose.scale.y, parent_scale.y),
                    divide(pose.scale.z, parent_scale.z)};
    set_world_rotation(pose.rotation);
    set_world_position(pose.position);
}

}  // namespace engine
