#pragma once
// Position, rotation and scale of a scene object relative to its parent.
#include <memory>
#include <typeinfo>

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

    Vec3 world_position() const { return world_pose().position; }
    Quat world_rotation() const { return world_pose().rotation; }
    Vec3 world_scale() const { return world_pose().scale; }
    // Position, rotation and scale in the world, worked out in one walk up to the root.
    WorldPose world_pose() const;
    virtual void set_world_position(Vec3 p);
    void set_world_rotation(Quat q);

    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;
    void translate(Vec3 delta) { set_local_position(local_position_ + delta); }

    WorldPose capture_world() const { return world_pose(); }
    virtual void restore_world(const WorldPose& pose);

    // Whatever was worked out from this transform and the ones above it (where it lies on screen)
    // is out of date. Marks this transform and every one below it; a subtree already marked is
    // left alone, since everything below a marked transform is marked too.
    void mark_stale() { mark_stale(false); }
    bool stale() const { return stale_; }
    // Whoever works placements out again clears the mark of each transform it visits.
    void clear_stale() { stale_ = false; }

protected:
    Transform* parent_transform() const;
    // Where this transform stands in its parent as its world placement reads it: the local
    // position, unless a subclass derives it from values of its own.
    virtual Vec3 placed_position() const { return local_position_; }
    // A value of this transform changed.
    virtual void changed() { mark_stale(); }
    // Told when the mark reaches this transform. reported: a transform above it in this marking
    // already told whoever follows the changes. Returns whether this one told them.
    virtual bool became_stale(bool reported) { return false; }

private:
    friend class SceneObject;
    void mark_stale(bool reported);

    SceneObject* object_ = nullptr;
    bool stale_ = true;
    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_{1, 1, 1};
};

// t as a T, or nullptr, as dynamic_cast<T*>(t) gives it. A transform is nearly always exactly a
// T when asked (a UI object's), which a comparison of type identities settles without the cast.
template <class T>
T* transform_cast(Transform* t) {
    if (t && &typeid(*t) == &typeid(T)) return static_cast<T*>(t);
    return dynamic_cast<T*>(t);
}

}  // namespace engine
