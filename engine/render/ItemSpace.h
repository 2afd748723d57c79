#pragma once
// The rectangle of one drawn item as a coordinate space: local points run from (0, 0) at the
// item's top-left corner to size() at its bottom-right, in screen pixels before rotation. Drawing
// code works in local points and maps them to the screen, so rotated and plain items share it.
#include <array>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
struct DrawItem;
}

namespace engine::render {

class ItemSpace {
public:
    // The item's rectangle as laid out (rotated items from their corners).
    static ItemSpace of(const ui::DrawItem& item);
    // An unrotated rectangle on screen.
    static ItemSpace of(const ui::Rect& screen_rect);
    // Corners top-left, top-right, bottom-right, bottom-left.
    static ItemSpace of(const std::array<Vec2, 4>& corners);

    Vec2 size() const { return size_; }
    Vec2 to_screen(Vec2 local) const;
    // True when local rectangles map to unrotated, unmirrored screen rectangles.
    bool axis_aligned() const { return axis_aligned_; }
    // Only meaningful when axis_aligned().
    ui::Rect screen_rect(const ui::Rect& local) const;
    std::array<Vec2, 4> corners_of(const ui::Rect& local) const;

private:
    Vec2 origin_;
    Vec2 x_axis_{1, 0};  // screen movement for one local pixel along x
    Vec2 y_axis_{0, 1};
    Vec2 size_;
    bool axis_aligned_ = true;
};

}  // namespace engine::render
