/*
 * Reduces a rectangle or four corners to an origin, two axes and a size, then maps a local point
 * as the origin plus each coordinate times its axis. A plain rectangle keeps the default axes, so
 * both kinds share one mapping.
 */
#include "ItemSpace.h"

#include <cmath>

#include "engine/ui/DrawItem.h"

namespace engine::render {

ItemSpace ItemSpace::of(const ui::DrawItem& item) {
    if (!item.rotated) return of(item.rect);
    return of(item.corners);
}

ItemSpace ItemSpace::of(const ui::Rect& screen_rect) {
    ItemSpace space;
    space.origin_ = screen_rect.min();
    space.size_ = screen_rect.size();
    return space;
}

ItemSpace ItemSpace::of(const std::array<Vec2, 4>& corners) {
    ItemSpace space;
    Vec2 across = corners[1] - corners[0];
    Vec2 down = corners[3] - corners[0];
    space.origin_ = corners[0];
    space.size_ = {across.length(), down.length()};
    // An edge of zero length has no direction, so the default axis stands in and nothing is
    // divided by zero.
    space.x_axis_ = space.size_.x > 0 ? across / space.size_.x : Vec2{1, 0};
    space.y_axis_ = space.size_.y > 0 ? down / space.size_.y : Vec2{0, 1};
    constexpr float tolerance = 1e-4f;
    // The sign tests catch a half turn: its x axis is (-1, 0), which passes the tolerance check
    // yet flips the item.
    space.axis_aligned_ = std::abs(space.x_axis_.y) < tolerance && std::abs(space.y_axis_.x) < tolerance &&
                          space.x_axis_.x > 0 && space.y_axis_.y > 0;
    return space;
}

Vec2 ItemSpace::to_screen(Vec2 local) const { return origin_ + x_axis_ * local.x + y_axis_ * local.y; }

ui::Rect ItemSpace::screen_rect(const ui::Rect& local) const {
    return ui::Rect::from_min_max(to_screen(local.min()), to_screen(local.max()));
}

std::array<Vec2, 4> ItemSpace::corners_of(const ui::Rect& local) const {
    return {to_screen({local.left(), local.top()}), to_screen({local.right(), local.top()}),
            to_screen({local.right(), local.bottom()}), to_screen({local.left(), local.bottom()})};
}

}  // namespace engine::render
