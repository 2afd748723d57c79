#pragma once
// Position, rotation and scale of a scene object relative to its parent.
#include <memory>

#include "Math.h"

namespace engine {

class SceneObject;

// The world placement of an object, captured before a re-parent so it can be restored after.
struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
};

class Transform {
public:
    virtual ~Transform() = default;
    virtual std::unique_ptr<Transform> clone() const { return std::make_unique<Transform>(*this); }

    SceneObject* object() const { return object_; }

    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 p) { local_position_ = p; changed(); }
    void set_local_rotation(Quat q) { local_rotation_ = q; changed(); }
    void set_local_scale(Vec3 s) { local_scale_ = s; changed(); }

    virtual Vec3 world_position() const;
    Quat world_rotation() const;
    Vec3 world_scale() const;
    virtual void set_world_position(Vec3 p);
    void set_world_rotation(Quat q);

    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;
    void translate(Vec3 delta) { set_local_position(local_position_ + delta); }

    virtual WorldPose capture_world() const;
    virtual void restore_world(const WorldPose& pose);

protected:
    Transform* parent_transform() const;
    // Layout-dependent transforms recompute derived state when a value changes.
    virtual void changed() {}

private:
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_{1, 1, 1};
};

}  // namespace engine
