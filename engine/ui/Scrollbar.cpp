/*
 * Keeps a clamped value and handle size and turns them into the handle's anchors. Pointer presses
 * and drags go the other way: the screen point becomes a fraction of the track, then a value
 * passed to set_value. Both ways rest on one formula: the handle starts at value * (1 - size) and
 * its middle lies size / 2 further on.
 */
#include "Scrollbar.h"

#include <algorithm>

#include "RectTransform.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void Scrollbar::set_value(float v) { set(v, true); }
void Scrollbar::set_value_without_notify(float v) { set(v, false); }

void Scrollbar::set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Setting the value it already has ends here, so a listener that writes the same value back
    // starts no loop.
    if (v == value_) return;
    value_ = v;
    update_visuals();
    if (notify) on_value_changed.invoke(value_);
}

void Scrollbar::set_size(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    if (s == size_) return;
    size_ = s;
    update_visuals();
}

void Scrollbar::set_direction(SlideDirection d) {
    direction_ = d;
    update_visuals();
}

void Scrollbar::set_handle_rect(SceneObject* object) {
    handle_rect_ = object;
    update_visuals();
}

void Scrollbar::update_visuals() {
    auto* rt = handle_rect_ ? handle_rect_->transform_as<RectTransform>() : nullptr;
    if (!rt) return;
    // With value 0.25 and size 0.2 the handle starts at 0.2 and covers 0.2..0.4; reversed it
    // starts at 1 - 0.2 - 0.2 = 0.6.
    float start = value_ * (1 - size_);
    if (is_reversed(direction_)) start = 1 - start - size_;
    Vec2 min{0, 0}, max{1, 1};
    (is_horizontal(direction_) ? min.x : min.y) = start;
    (is_horizontal(direction_) ? max.x : max.y) = start + size_;
    rt->set_anchors(min, max);
}

// Where a screen point lies along the bar, 0..1 in the bar's direction.
static float fraction_along(const SceneObject& bar, SlideDirection direction, Vec2 screen) {
    auto* track = bar.transform_as<RectTransform>();
    if (!track) return 0;
    Rect r = track->rect();
    Vec2 local = track->screen_to_local(screen);
    const bool across = is_horizontal(direction);
    float length = across ? r.width : r.height;
    if (length <= 0) return 0;
    float f = across ? (local.x - r.x) / length : (local.y - r.y) / length;
    return is_reversed(direction) ? 1 - f : f;
}

void Scrollbar::on_pointer_down(PointerEvent& event) {
    Selectable::on_pointer_down(event);
    if (event.button != PointerButton::Left || !is_interactable()) return;
    SceneObject* track = handle_rect_ && handle_rect_->parent() ? handle_rect_->parent() : &object();
    float f = fraction_along(*track, direction_, event.position);
    float start = value_ * (1 - size_);
    // A press on the track (not on the handle) moves the handle's middle there.
    if (f < start || f > start + size_) {
        // A full-size handle has no room to move, and 1 - size_ would divide by zero.
        if (size_ < 1) set_value((f - size_ / 2) / (1 - size_));
    }
    // Taken from the value after the jump and its clamping: with size 0.2 a press at 0.95 gives
    // value 1, middle 0.9 and offset 0.05, so the next drag does not jerk the handle.
    drag_offset_ = f - (value_ * (1 - size_) + size_ / 2);
}

void Scrollbar::on_drag(PointerEvent& event) {
    if (event.button != PointerButton::Left || !is_interactable() || size_ >= 1) return;
    SceneObject* track = handle_rect_ && handle_rect_->parent() ? handle_rect_->parent() : &object();
    float f = fraction_along(*track, direction_, event.position) - drag_offset_;
    set_value((f - size_ / 2) / (1 - size_));
}

void Scrollbar::remap_references(const CloneMap& map) {
    Selectable::remap_references(map);
    handle_rect_ = map.map(handle_rect_);
}

}  // namespace engine::ui
