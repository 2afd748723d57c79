/*
 * Keeps a canvas's sorting and scaling settings and works out which canvas is the root and how
 * large one unit is on screen. Setters store a value and tell UiRuntime that the sorting order,
 * structure or layout changed; fit_to_screen() applies the scale to a root's RectTransform. Only
 * active and enabled canvases count as parents, so is_root() can change when one above is switched
 * on or off.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "RectTransform.h"
#include "Screen.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void Canvas::set_sorting_order(int order) {
    if (order == sorting_order_) return;
    sorting_order_ = order;
    UiRuntime::sorting_order_changed(*this);
}

void Canvas::set_override_sorting(bool on) {
    if (on == override_sorting_) return;
    override_sorting_ = on;
    UiRuntime::structure_changed(object());
}

void Canvas::set_scale_mode(CanvasScaleMode mode) {
    scale_mode_ = mode;
    UiRuntime::layout_changed();
}

void Canvas::set_reference_resolution(Vec2 resolution) {
    reference_resolution_ = resolution;
    scale_mode_ = CanvasScaleMode::ScaleWithScreenSize;
    UiRuntime::layout_changed();
}

void Canvas::set_match_width_or_height(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    UiRuntime::layout_changed();
}

void Canvas::set_scale_factor(float factor) {
    // Zero and negative factors become 1, since fit_to_screen() divides the screen size by the
    // scale.
    constant_scale_ = factor > 0 ? factor : 1;
    UiRuntime::layout_changed();
}

bool Canvas::is_root() const {
    for (SceneObject* o = object().parent(); o; o = o->parent())
        for (Canvas* c : o->get_components<Canvas>())
            if (c->is_active_and_enabled()) return false;
    return true;
}

Canvas& Canvas::root_canvas() {
    // Each enabled canvas found on the way up replaces the last, so the topmost wins.
    Canvas* root = this;
    for (SceneObject* o = object().parent(); o; o = o->parent())
        for (Canvas* c : o->get_components<Canvas>())
            if (c->is_active_and_enabled()) root = c;
    return *root;
}

float Canvas::scale_factor() const {
    // Goes at most one level deep, as root_canvas() returns a canvas with none enabled above it.
    if (!is_root()) return const_cast<Canvas*>(this)->root_canvas().scale_factor();
    if (scale_mode_ == CanvasScaleMode::ConstantPixelSize) return constant_scale_;
    Vec2 screen = Screen::size();
    if (reference_resolution_.x <= 0 || reference_resolution_.y <= 0) return 1;
    // Blend the two ratios in log space, so halving one and doubling the other cancel out.
    float w = std::log2(screen.x / reference_resolution_.x);
    float h = std::log2(screen.y / reference_resolution_.y);
    // With a 1600 by 600 screen, an 800 by 600 reference and match 0.5, w is 1, h is 0 and the
    // result is 2^0.5, about 1.41.
    return std::exp2(w + (h - w) * match_);
}

void Canvas::fit_to_screen() {
    auto* rt = object().transform_as<RectTransform>();
    if (!rt || !is_root()) return;
    float scale = scale_factor();
    Vec2 screen = Screen::size();
    // In canvas units: 1600 pixels at scale 2 make a rectangle 800 wide.
    rt->place_at({0, 0}, screen / scale);
    if (rt->local_scale().x != scale || rt->local_scale().y != scale) rt->set_local_scale({scale, scale, 1});
    if (rt->local_position().x != 0 || rt->local_position().y != 0) rt->set_local_position({0, 0, 0});
}

void Canvas::on_enable() {
    fit_to_screen();
    UiRuntime::current();
    UiRuntime::structure_changed(object());
}

void Canvas::on_disable() { UiRuntime::structure_changed(object()); }

}  // namespace engine::ui
