/*
 * Works out a box's screen rectangle and tells the runtime when the box comes, goes or changes.
 * Setters only queue it; the overlap test after the next fixed step reads screen_box().
 */
#include "TriggerBox.h"

#include "RectTransform.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

Rect TriggerBox::screen_box() const {
    auto* rt = object().transform_as<RectTransform>();
    if (!rt) return {};
    if (size_.x <= 0 && size_.y <= 0 && offset_.x == 0 && offset_.y == 0) return rt->screen_rect();
    Rect r = rt->rect();
    // One positive side is enough for size_ to be taken whole.
    Vec2 size = (size_.x > 0 || size_.y > 0) ? size_ : r.size();
    Vec2 center = r.center() + offset_;
    auto corner = [&](float x, float y) {
        Vec3 p = rt->transform_point({x, y, 0});
        return Vec2{p.x, p.y};
    };
    // Centre (50, 20), offset (10, 0) and size (40, 20) give corners (40, 10) and (80, 30) before
    // the transform.
    Vec2 a = corner(center.x - size.x / 2, center.y - size.y / 2);
    Vec2 b = corner(center.x + size.x / 2, center.y + size.y / 2);
    return Rect::from_min_max({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void TriggerBox::set_size(Vec2 size) {
    size_ = size;
    UiRuntime::trigger_changed(*this);
}

void TriggerBox::set_offset(Vec2 offset) {
    offset_ = offset;
    UiRuntime::trigger_changed(*this);
}

void TriggerBox::on_enable() { UiRuntime::current().add_trigger(*this); }

void TriggerBox::on_disable() {
    // current() would create a runtime, or throw with no engine running.
    if (auto* runtime = UiRuntime::current_or_null()) runtime->remove_trigger(*this);
}

}  // namespace engine::ui
