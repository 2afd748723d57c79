/*
 * Keeps two descriptions of one placement in step: the anchored values and the transform's local
 * position. Setters store an anchored value and go through values_changed(), which derives the
 * local position, marks the transform stale and tells layout and listeners. In the other
 * direction, changed() and set_world_position() derive the anchored position from a moved local
 * one. syncing_ keeps a write in one direction from being taken for a move in the other, and
 * synced_local_ remembers the last agreed position.
 */
#include "RectTransform.h"

#include <algorithm>

#include "LayoutGroup.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
namespace {
// Each axis has its own fraction, because the pivot's x and y are independent.
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
float& part(Vec2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
float value(Vec2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
}  // namespace

RectTransform::RectTransform() = default;

std::unique_ptr<Transform> RectTransform::clone() const { return std::make_unique<RectTransform>(*this); }

void RectTransform::set_anchor_min(Vec2 v) {
    if (v == anchor_min_) return;
    anchor_min_ = v;
    values_changed(true);
}

void RectTransform::set_anchor_max(Vec2 v) {
    if (v == anchor_max_) return;
    anchor_max_ = v;
    values_changed(true);
}

void RectTransform::set_anchors(Vec2 min, Vec2 max) {
    if (min == anchor_min_ && max == anchor_max_) return;
    anchor_min_ = min;
    anchor_max_ = max;
    values_changed(true);
}

void RectTransform::set_pivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    values_changed(true);
}

void RectTransform::set_anchored_position(Vec2 v) {
    if (v == anchored_position_) return;
    anchored_position_ = v;
    values_changed(false);
}

void RectTransform::set_size_delta(Vec2 v) {
    if (v == size_delta_) return;
    size_delta_ = v;
    values_changed(true);
}

// With anchors and pivot at zero, the anchored position is the top-left corner itself. Each setter
// that finds a new value runs values_changed(), so on_resized can be told up to three times.
void RectTransform::place_at(Vec2 top_left, Vec2 size) {
    set_anchors({0, 0}, {0, 0});
    set_pivot({0, 0});
    set_anchored_position(top_left);
    set_size_delta(size);
}

// The pivot splits the size around the anchored position: at position 50, size 100 and pivot 0.5,
// the offsets are 0 and 100.
Vec2 RectTransform::offset_min() const {
    return {anchored_position_.x - size_delta_.x * pivot_.x, anchored_position_.y - size_delta_.y * pivot_.y};
}

Vec2 RectTransform::offset_max() const {
    return {anchored_position_.x + size_delta_.x * (1 - pivot_.x), anchored_position_.y + size_delta_.y * (1 - pivot_.y)};
}

void RectTransform::set_offset_min(Vec2 v) {
    // Taken before the fields change, since it is computed from them. This corner stays put: with
    // offsets 0 and 100 and pivot 0.5, a new min of 20 gives size 80 and position 60, so the max
    // is still 100.
    Vec2 max = offset_max();
    Vec2 size = max - v;
    size_delta_ = size;
    anchored_position_ = {v.x + size.x * pivot_.x, v.y + size.y * pivot_.y};
    values_changed(true);
}

void RectTransform::set_offset_max(Vec2 v) {
    Vec2 min = offset_min();
    Vec2 size = v - min;
    size_delta_ = size;
    anchored_position_ = {min.x + size.x * pivot_.x, min.y + size.y * pivot_.y};
    values_changed(true);
}

void RectTransform::set_size_with_current_anchors(Axis axis, float size) {
    // Anchors that meet on this axis make the parent's size play no part; finding it walks to the root.
    const bool stretched = value(anchor_max_, axis) != value(anchor_min_, axis);
    Vec2 parent = stretched ? parent_rect().size() : Vec2{};
    Vec2 delta = size_delta_;
    // Inverse of the size formula in rect_in(): in a parent 400 wide with anchors 0.25 and 0.75, a
    // size of 300 needs a delta of 300 - 200 = 100.
    part(delta, axis) = size - value(parent, axis) * (value(anchor_max_, axis) - value(anchor_min_, axis));
    set_size_delta(delta);
}

RectTransform* RectTransform::parent_rect_transform() const {
    return transform_cast<RectTransform>(parent_transform());
}

Rect RectTransform::parent_rect() const {
    RectTransform* parent = parent_rect_transform();
    return parent ? parent->rect() : Rect{};
}

// Anchors that meet make the parent's size play no part (deep trees of blocks ask this often).
Rect RectTransform::rect() const { return rect_in(anchor_min_ == anchor_max_ ? Rect{} : parent_rect()); }

Rect RectTransform::rect_in(const Rect& parent_rect) const {
    Vec2 parent = parent_rect.size();
    float w = parent.x * (anchor_max_.x - anchor_min_.x) + size_delta_.x;
    float h = parent.y * (anchor_max_.y - anchor_min_.y) + size_delta_.y;
    // The pivot is the origin, so a width of 200 with pivot 0.5 starts at x = -100.
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The result is in the parent's own space, as parent.x is relative to the parent's pivot. Anchors
// 0 and 1 with pivot 0.5 give the middle of the parent.
Vec2 RectTransform::anchor_reference(const Rect& parent) const {
    Vec2 fraction = lerp(anchor_min_, anchor_max_, pivot_);
    return {parent.x + parent.width * fraction.x, parent.y + parent.height * fraction.y};
}

void RectTransform::sync_local_position(const Rect& parent) {
    Vec2 local = anchor_reference(parent) + anchored_position_;
    Vec3 current = local_position();
    // Stored before the early return, so changed() has the right value to compare with even when
    // nothing is written.
    synced_local_ = local;
    if (current.x == local.x && current.y == local.y) return;
    // Makes changed() return at once during this write; the anchored values are the source here
    // and must not be derived back.
    syncing_ = true;
    set_local_position({local.x, local.y, current.z});
    syncing_ = false;
}

// Listeners come last, so they see the new values with the local position already in step.
void RectTransform::values_changed(bool resized) {
    sync_local_position();
    mark_stale();
    tell_layout(resized);
    if (resized && !on_resized.empty()) on_resized.invoke();
}

void RectTransform::tell_layout(bool resized) const {
    // A group arranges its children: a child moved by hand goes back to its place.
    SceneObject* parent = object() ? object()->parent() : nullptr;
    LayoutGroup* group = parent ? parent->get_component<LayoutGroup>() : nullptr;
    // A plain move matters to layout only when an active group on the parent arranges this object;
    // a resize is reported in every case.
    if (resized || (group && group->is_active_and_enabled())) UiRuntime::layout_changed();
}

void RectTransform::changed() {
    if (syncing_) return;
    Vec3 local = local_position();
    // Exact comparison works because an untouched local position still holds the very floats that
    // were synced.
    const bool moved = Vec2{local.x, local.y} != synced_local_;
    if (!moved) {
        // Scale, rotation or depth changed; the anchored values still hold.
        sync_local_position();
    } else {
        // Someone moved the local position: the anchored position follows it.
        anchored_position_ = Vec2{local.x, local.y} - anchor_reference();
        synced_local_ = {local.x, local.y};
    }
    mark_stale();
    tell_layout(false);
}

// Returns true only when it reports the placement itself; an already reported or unattached
// transform does nothing.
bool RectTransform::became_stale(bool reported) {
    if (reported || !object()) return false;
    UiRuntime::placement_changed(*object());
    return true;
}

Vec3 RectTransform::placed_position() const {
    const Vec2 local = anchor_reference() + anchored_position_;
    return {local.x, local.y, local_position().z};
}

void RectTransform::set_world_position(Vec3 p) {
    Transform* parent = parent_transform();
    Vec3 local = parent ? parent->inverse_transform_point(p) : p;
    syncing_ = true;
    set_local_position(local);
    syncing_ = false;
    // Solves local = reference + anchored position for the anchored part. changed() was held off
    // by syncing_, so this method does the remaining steps itself.
    anchored_position_ = Vec2{local.x, local.y} - anchor_reference();
    synced_local_ = {local.x, local.y};
    mark_stale();
    tell_layout(false);
}

void RectTransform::restore_world(const WorldPose& pose) {
    // The new parent's rectangle decides the anchor reference, so bring the local position in
    // step before placing the object where it was.
    sync_local_position();
    Transform::restore_world(pose);
}

std::array<Vec2, 4> RectTransform::world_corners() const {
    // The cached corners are used only while the transform is not stale; otherwise they are worked
    // out afresh and not stored here.
    if (!stale()) return cached_corners_;
    Rect r = rect();
    auto corner = [&](float x, float y) {
        Vec3 p = transform_point({x, y, 0});
        return Vec2{p.x, p.y};
    };
    return {corner(r.left(), r.top()), corner(r.right(), r.top()), corner(r.right(), r.bottom()),
            corner(r.left(), r.bottom())};
}

// For a rotated rectangle this is larger than the rectangle itself: a 100 pixel square turned 45
// degrees gives about 141 by 141.
Rect RectTransform::screen_rect() const {
    auto c = world_corners();
    Vec2 min = c[0], max = c[0];
    for (const Vec2& p : c) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::from_min_max(min, max);
}

Vec2 RectTransform::screen_to_local(Vec2 screen) const {
    Vec3 p = inverse_transform_point({screen.x, screen.y, world_position().z});
    return {p.x, p.y};
}

// Tested in the rectangle's own space, so rotation and scale count, unlike with screen_rect().
// Points exactly on the right or bottom edge are outside.
bool RectTransform::contains_screen_point(Vec2 screen) const { return rect().contains(screen_to_local(screen)); }

}  // namespace engine::ui
