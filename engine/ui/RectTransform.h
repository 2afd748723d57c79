#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
//
// Coordinates: screen pixels, origin at the top-left corner, y grows downwards. This holds for
// world positions, pointer positions and screen rects alike, so moving an object's world position
// by a pointer delta moves it with the pointer. Anchors and pivot are fractions of a rectangle
// measured the same way: (0, 0) is the top-left corner, (1, 1) the bottom-right one.
//
// The anchors mark a reference region of the parent's rectangle; anchored_position is the
// offset of this object's pivot from the anchor reference point (the anchors interpolated by
// the pivot); size_delta is how much larger this rectangle is than the region between the anchors.
// Local scale and rotation (about z, clockwise on screen for positive angles) come from Transform.
// local_position() is kept in step with the anchored values; writing it (or the world position)
// moves the anchored position.
#include <array>
#include <cstdint>
#include <memory>

#include "ListenerList.h"
#include "Rect.h"
#include "engine/core/Transform.h"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
public:
    RectTransform();
    std::unique_ptr<Transform> clone() const override;

    Vec2 anchor_min() const { return anchor_min_; }
    Vec2 anchor_max() const { return anchor_max_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchored_position() const { return anchored_position_; }
    Vec2 size_delta() const { return size_delta_; }
    void set_anchor_min(Vec2 v);
    void set_anchor_max(Vec2 v);
    void set_anchors(Vec2 min, Vec2 max);
    // Changing the pivot keeps the anchored position, so the rectangle moves (as a pivot edit does).
    void set_pivot(Vec2 v);
    void set_anchored_position(Vec2 v);
    void set_size_delta(Vec2 v);
    // Anchors and pivot at the parent's top-left corner, the rectangle's own top-left at top_left.
    void place_at(Vec2 top_left, Vec2 size);
    // Offsets of the rectangle's top-left (min) and bottom-right (max) corners from the anchors.
    Vec2 offset_min() const;
    Vec2 offset_max() const;
    void set_offset_min(Vec2 v);
    void set_offset_max(Vec2 v);
    // Sets the width or height while keeping the anchors and the pivot's place.
    void set_size_with_current_anchors(Axis axis, float size);

    // Told when this rectangle's own size, anchors or pivot were set (not when only its parent's
    // size changed), so a watcher of a fixed-anchor rectangle needs no polling.
    ListenerList<> on_resized;

    // The rectangle in its own space: x, y is the top-left corner relative to the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    // Corners in screen pixels: top-left, top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> world_corners() const;
    // The smallest screen rectangle holding the corners.
    Rect screen_rect() const;
    bool contains_screen_point(Vec2 screen) const;
    // A screen point in this rectangle's own space (relative to the pivot, unscaled, unrotated).
    Vec2 screen_to_local(Vec2 screen) const;

    void set_world_position(Vec3 p) override;
    void restore_world(const WorldPose& pose) override;

    // The parent's rectangle when the parent is a UI object; a zero rectangle at the parent's
    // origin otherwise.
    Rect parent_rect() const;
    RectTransform* parent_rect_transform() const;

protected:
    // The anchored values place the rectangle, also before a layout pass has brought the local
    // position in step with them.
    Vec3 placed_position() const override;
    void changed() override;
    bool became_stale(bool reported) override;

private:
    friend class UiRuntime;
    // Writes local_position from the anchored values without reading it back.
    void sync_local_position() { sync_local_position(parent_rect()); }
    // The same with the parent's rectangle already known (parent_rect()), as a walk from the
    // root knows it, instead of working it out again up the whole chain of parents.
    void sync_local_position(const Rect& parent);
    Rect rect_in(const Rect& parent) const;
    Vec2 anchor_reference() const { return anchor_reference(parent_rect()); }
    Vec2 anchor_reference(const Rect& parent) const;
    // resized: the rectangle's size may have changed, not only its place.
    void values_changed(bool resized);
    // Layout sizes other objects read may follow from this rectangle.
    void tell_layout(bool resized) const;

    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchored_position_;
    Vec2 size_delta_{100, 100};
    bool syncing_ = false;
    // The local position last derived from the anchored values: a write of scale or rotation
    // leaves it alone, so it is told apart from a move.
    Vec2 synced_local_;
    // Screen corners from the last layout pass, valid while the transform is not stale.
    std::array<Vec2, 4> cached_corners_{};
    // Where the layout pass keeps what it handed this object's children, and the full pass that
    // made the entry (the entry is the pass's own while the stamps agree).
    std::uint64_t handed_down_stamp_ = 0;
    std::uint32_t handed_down_entry_ = 0;
};

}  // namespace engine::ui
