/*
 * Holds a value within a range and shows it through the anchors of a fill and a handle. Changes
 * from code and from the pointer meet in set(), which clamps, rounds, redraws and notifies in that
 * order. Drawing and pointer input work with the normalized position 0..1, so the range and the
 * direction are applied at the edges.
 */
#include "Slider.h"

#include <algorithm>
#include <cmath>

#include "RectTransform.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void Slider::set_min_value(float v) {
    min_value_ = v;
    set(value_, true);
    // Needed even when the value stays: value 5 in 0..10 sits at 0.5, but with the minimum at -10
    // it sits at 0.75, and set() returns early without redrawing.
    update_visuals();
}

void Slider::set_max_value(float v) {
    max_value_ = v;
    set(value_, true);
    update_visuals();
}

void Slider::set_whole_numbers(bool on) {
    // Switching this on rounds the current value at once, so 2.4 becomes 2 and listeners are told.
    whole_numbers_ = on;
    set(value_, true);
    update_visuals();
}

void Slider::set_direction(SlideDirection d) {
    direction_ = d;
    update_visuals();
}

void Slider::set_value(float v) { set(v, true); }
void Slider::set_value_without_notify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
    // The minimum may lie above the maximum; std::clamp needs its bounds in order.
    float lo = std::min(min_value_, max_value_), hi = std::max(min_value_, max_value_);
    v = std::clamp(v, lo, hi);
    if (whole_numbers_) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    // Value and visuals are up to date before listeners run, so they can read the slider back.
    update_visuals();
    if (notify) on_value_changed.invoke(value_);
}

float Slider::normalized_value() const {
    // An empty range would divide by zero. A range from 10 down to 0 works: value 8 gives -2 / -10
    // = 0.2.
    if (max_value_ == min_value_) return 0;
    return std::clamp((value_ - min_value_) / (max_value_ - min_value_), 0.0f, 1.0f);
}

void Slider::set_normalized_value(float v) { set_value(min_value_ + (max_value_ - min_value_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::set_fill_rect(SceneObject* object) {
    fill_rect_ = object;
    update_visuals();
}

void Slider::set_handle_rect(SceneObject* object) {
    handle_rect_ = object;
    update_visuals();
}

void Slider::update_visuals() {
    const float n = normalized_value();
    const int axis = is_horizontal(direction_) ? 0 : 1;
    auto along = [&](Vec2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (SceneObject* fill = fill_rect_.get())
        if (auto* rt = fill->transform_as<RectTransform>()) {
            Vec2 min{0, 0}, max{1, 1};
            // At n = 0.3 the fill covers 0..0.3, or 0.7..1 when reversed.
            if (is_reversed(direction_)) min = along(min, 1 - n);
            else max = along(max, n);
            rt->set_anchors(min, max);
        }
    if (SceneObject* handle = handle_rect_.get())
        if (auto* rt = handle->transform_as<RectTransform>()) {
            float at = is_reversed(direction_) ? 1 - n : n;
            // Both anchors meet at one point along the bar and span it fully across.
            rt->set_anchors(along({0, 0}, at), along({1, 1}, at));
        }
}

void Slider::set_from_pointer(Vec2 screen) {
    SceneObject* track_object = &object();
    // The pointer is measured in the rectangle the handle moves in, else the fill's, else the
    // slider's own.
    if (SceneObject* h = handle_rect_.get(); h && h->parent()) track_object = h->parent();
    else if (SceneObject* f = fill_rect_.get(); f && f->parent()) track_object = f->parent();
    auto* track = track_object->transform_as<RectTransform>();
    if (!track) return;
    Rect r = track->rect();
    Vec2 local = track->screen_to_local(screen);
    const bool across = is_horizontal(direction_);
    float length = across ? r.width : r.height;
    if (length <= 0) return;
    float f = across ? (local.x - r.x) / length : (local.y - r.y) / length;
    f = std::clamp(f, 0.0f, 1.0f);
    // On a track 200 long a point 50 from the left gives 0.25, or 0.75 for RightToLeft; in a
    // whole-number range 0..10 the latter becomes 7.5, then 8.
    set_normalized_value(is_reversed(direction_) ? 1 - f : f);
}

void Slider::on_pointer_down(PointerEvent& event) {
    Selectable::on_pointer_down(event);
    // The base call may have refused the press without saying so, hence the same test again.
    if (event.button == PointerButton::Left && is_interactable()) set_from_pointer(event.position);
}

void Slider::on_drag(PointerEvent& event) {
    if (event.button == PointerButton::Left && is_interactable()) set_from_pointer(event.position);
}

void Slider::remap_references(const CloneMap& map) {
    Selectable::remap_references(map);
    fill_rect_ = map.map(fill_rect_);
    handle_rect_ = map.map(handle_rect_);
}

}  // namespace engine::ui
