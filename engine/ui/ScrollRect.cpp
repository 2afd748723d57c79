/*
 * Scrolls a content rectangle behind a viewport by changing the content's world position.
 * Dragging, the wheel, scrollbar values, normalised positions and leftover velocity all become a
 * screen delta for move_content(), which drops switched-off axes, moves, clamps, then refreshes
 * the bars and tells listeners. The bars are connected only while the component is enabled, and
 * updating_scrollbars_ stops their refresh from scrolling the content again. on_late_frame()
 * carries the motion on after a drag, or just clamps.
 */
#include "ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "RectTransform.h"
#include "Scrollbar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine::ui {
namespace {
RectTransform* rect_of(SceneObject* object) { return object ? object->transform_as<RectTransform>() : nullptr; }

// How far content must move along one axis to stay within the view (clamped movement).
float clamp_offset(float content_min, float content_size, float view_min, float view_size) {
    // Content larger than the view must cover it. With a view from 0 to 200 and content 500 long,
    // a start of 20 gives -20, and a start of -400 ends at 100 and gives 100.
    if (content_size > view_size) {
        if (content_min > view_min) return view_min - content_min;
        if (content_min + content_size < view_min + view_size) return view_min + view_size - (content_min + content_size);
        return 0;
    }
    // Smaller content must lie wholly inside the view instead: a start of -30 with size 100 gives
    // 30.
    if (content_min < view_min) return view_min - content_min;
    if (content_min + content_size > view_min + view_size) return view_min + view_size - (content_min + content_size);
    return 0;
}
}  // namespace

void ScrollRect::set_content(SceneObject* object) {
    content_ = object;
    update_scrollbars();
}

SceneObject* ScrollRect::viewport() const { return viewport_ ? viewport_.get() : &object(); }

void ScrollRect::set_viewport(SceneObject* object) { viewport_ = object; }

void ScrollRect::set_horizontal_scrollbar(Scrollbar* bar) {
    // Must come before the reference is replaced, because the stored listener id belongs to the
    // old bar. While disabled, connecting is left to on_enable().
    disconnect_scrollbars();
    horizontal_scrollbar_ = bar;
    if (is_active_and_enabled()) connect_scrollbars();
}

void ScrollRect::set_vertical_scrollbar(Scrollbar* bar) {
    disconnect_scrollbars();
    vertical_scrollbar_ = bar;
    if (is_active_and_enabled()) connect_scrollbars();
}

Vec2 ScrollRect::normalized_position() const {
    RectTransform* content = rect_of(content_.get());
    RectTransform* view = rect_of(viewport());
    if (!content || !view) return {};
    Rect c = content->screen_rect(), v = view->screen_rect();
    float hidden_x = c.width - v.width, hidden_y = c.height - v.height;
    // Content 500 wide starting at -75 in a view 200 wide at 0 gives 75 / 300 = 0.25. With nothing
    // hidden there is no range to divide by, so the answer is just 0 or 1.
    float x = hidden_x > 0 ? (v.left() - c.left()) / hidden_x : (v.left() > c.left() ? 1.0f : 0.0f);
    // Vertically 1 is the top: the content's top edge at the view's top edge.
    float y = hidden_y > 0 ? 1 - (v.top() - c.top()) / hidden_y : (v.top() > c.top() ? 0.0f : 1.0f);
    return {x, y};
}

void ScrollRect::set_normalized_position(Vec2 p) {
    RectTransform* content = rect_of(content_.get());
    RectTransform* view = rect_of(viewport());
    if (!content || !view) return;
    Rect c = content->screen_rect(), v = view->screen_rect();
    Vec2 delta;
    // Reverses normalized_position(): 0.25 with 300 hidden puts the content's left edge 75 before
    // the view's. An axis with nothing hidden keeps a zero delta.
    if (c.width > v.width) delta.x = (v.left() - p.x * (c.width - v.width)) - c.left();
    if (c.height > v.height) delta.y = (v.top() - (1 - p.y) * (c.height - v.height)) - c.top();
    move_content(delta);
}

// The other axis is read first and passed back, so only this one moves.
void ScrollRect::set_horizontal_normalized_position(float v) { set_normalized_position({v, normalized_position().y}); }
void ScrollRect::set_vertical_normalized_position(float v) { set_normalized_position({normalized_position().x, v}); }

void ScrollRect::move_content(Vec2 delta) {
    RectTransform* content = rect_of(content_.get());
    if (!content) return;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    // Without a move the content is still brought within bounds, but bars and listeners are not
    // told.
    if (delta.x == 0 && delta.y == 0) {
        clamp_content();
        return;
    }
    Vec3 p = content->world_position();
    content->set_world_position({p.x + delta.x, p.y + delta.y, p.z});
    // Clamping first means the bars and listeners get the final place, not the requested one.
    clamp_content();
    update_scrollbars();
    on_value_changed.invoke(normalized_position());
}

void ScrollRect::clamp_content() {
    if (movement_type_ != MovementType::Clamped) return;
    RectTransform* content = rect_of(content_.get());
    RectTransform* view = rect_of(viewport());
    if (!content || !view) return;
    Rect c = content->screen_rect(), v = view->screen_rect();
    Vec2 offset{horizontal_ ? clamp_offset(c.left(), c.width, v.left(), v.width) : 0.0f,
                vertical_ ? clamp_offset(c.top(), c.height, v.top(), v.height) : 0.0f};
    if (offset.x == 0 && offset.y == 0) return;
    Vec3 p = content->world_position();
    content->set_world_position({p.x + offset.x, p.y + offset.y, p.z});
    // An axis stopped at an edge loses its speed, while the other may glide on.
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
}

void ScrollRect::update_scrollbars() {
    RectTransform* content = rect_of(content_.get());
    RectTransform* view = rect_of(viewport());
    if (!content || !view) return;
    Rect c = content->screen_rect(), v = view->screen_rect();
    Vec2 position = normalized_position();
    // Setting a bar's value can call the listeners added in connect_scrollbars(), which do nothing
    // while this is set.
    updating_scrollbars_ = true;
    if (Scrollbar* bar = horizontal_scrollbar_.get()) {
        // A view of 200 over content of 500 gives a handle size of 0.4; content that fits, or has
        // no width, gives 1.
        bar->set_size(c.width > 0 ? std::clamp(v.width / c.width, 0.0f, 1.0f) : 1.0f);
        bar->set_value(position.x);
    }
    if (Scrollbar* bar = vertical_scrollbar_.get()) {
        bar->set_size(c.height > 0 ? std::clamp(v.height / c.height, 0.0f, 1.0f) : 1.0f);
        bar->set_value(position.y);
    }
    updating_scrollbars_ = false;
}

void ScrollRect::connect_scrollbars() {
    if (Scrollbar* bar = horizontal_scrollbar_.get())
        horizontal_listener_ = bar->on_value_changed.add([this](float v) {
            if (!updating_scrollbars_) set_horizontal_normalized_position(v);
        });
    if (Scrollbar* bar = vertical_scrollbar_.get())
        vertical_listener_ = bar->on_value_changed.add([this](float v) {
            if (!updating_scrollbars_) set_vertical_normalized_position(v);
        });
}

void ScrollRect::disconnect_scrollbars() {
    if (Scrollbar* bar = horizontal_scrollbar_.get(); bar && horizontal_listener_) bar->on_value_changed.remove(horizontal_listener_);
    if (Scrollbar* bar = vertical_scrollbar_.get(); bar && vertical_listener_) bar->on_value_changed.remove(vertical_listener_);
    // Zero means not connected, so a second disconnect removes nothing.
    horizontal_listener_ = vertical_listener_ = 0;
}

void ScrollRect::on_begin_drag(PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    dragging_ = true;
    velocity_ = {};
    // The content follows the pointer from where it was pressed, so the distance the pointer
    // travelled before the drag began is not lost.
    drag_origin_ = event.press_position;
    if (RectTransform* content = rect_of(content_.get())) {
        const Vec3 p = content->world_position();
        content_origin_ = {p.x, p.y};
    }
}

void ScrollRect::on_drag(PointerEvent& event) {
    if (!dragging_ || event.button != PointerButton::Left) return;
    RectTransform* content = rect_of(content_.get());
    if (!content) return;
    const Vec3 now_at = content->world_position();
    // The target is worked out from the start of the drag, not from the last step, so movement
    // lost to clamping does not build up as drift. Pressed at 100 with the pointer now at 130 and
    // content from 0, the target is 30; content already at 20 moves by 10.
    move_content(content_origin_ + (event.position - drag_origin_) - Vec2{now_at.x, now_at.y});
    double dt = Time::unscaled_delta_time();
    if (dt > 0) {
        Vec2 now = event.delta / static_cast<float>(dt);
        // Smooths the speed over several events: a 0.02 second frame takes 0.2 of the new speed,
        // and frames of 0.1 seconds or more take all of it.
        float blend = static_cast<float>(std::min(1.0, dt * 10));
        velocity_ = velocity_ + (now - velocity_) * blend;
    }
}

void ScrollRect::on_end_drag(PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    dragging_ = false;
    // With inertia on, the velocity is left for on_late_frame() to use up.
    if (!inertia_) velocity_ = {};
}

void ScrollRect::on_scroll(PointerEvent& event) {
    Vec2 d = event.scroll_delta;
    // The wheel's y moves whichever axis scrolls when only one does.
    if (horizontal_ && !vertical_ && d.x == 0) d.x = -d.y;
    // Only x changes sign. In a view that scrolls only horizontally, a wheel y of 1 became x = -1
    // above and so moves the content right by the sensitivity.
    Vec2 delta{-d.x * scroll_sensitivity_, d.y * scroll_sensitivity_};
    // A wheel step ends any glide still under way.
    velocity_ = {};
    move_content(delta);
}

void ScrollRect::on_late_frame() {
    if (!dragging_ && inertia_ && (velocity_.x != 0 || velocity_.y != 0)) {
        const float dt = static_cast<float>(Time::unscaled_delta_time());
        move_content(velocity_ * dt);
        // Raising the rate to the elapsed time makes the slowdown independent of frame rate: at
        // 0.135, half a second keeps about 0.37, and two halves multiply back to 0.135.
        const float keep = std::pow(deceleration_rate_, dt);
        velocity_ = velocity_ * keep;
        // Decay alone would approach zero without a clear end, so speeds under 1 pixel per second
        // stop here.
        if (velocity_.length() < 1) velocity_ = {};
    } else {
        // Also runs during a drag or at rest, which catches content or a viewport that changed
        // size without a scroll.
        clamp_content();
    }
}

void ScrollRect::on_enable() {
    connect_scrollbars();
    update_scrollbars();
}

void ScrollRect::on_disable() {
    disconnect_scrollbars();
    // Later drag events are ignored until a new drag begins.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::remap_references(const CloneMap& map) {
    content_ = map.map(content_);
    viewport_ = map.map(viewport_);
    horizontal_scrollbar_ = map.map(horizontal_scrollbar_);
    vertical_scrollbar_ = map.map(vertical_scrollbar_);
    // The copied ids belong to the source's connections. Cleared, they cannot remove a listener
    // this copy did not add; connect_scrollbars() fills them again.
    horizontal_listener_ = vertical_listener_ = 0;
}

}  // namespace engine::ui
