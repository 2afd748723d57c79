/*
 * Keeps trigger boxes in a hash map of screen squares, with a separate list for very large ones.
 * place() stores a box's rectangle and span in the box itself, and forget() relies on that stored
 * span to find the lists holding it. The grid keeps plain pointers, so a box must be removed
 * before it is destroyed.
 */
#include "OverlapGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

// Flooring keeps negative positions in their own squares: with squares of 256, a left edge of -10
// gives -1 and a right edge of 300 gives 1.
OverlapGrid::Span OverlapGrid::span_of(const Rect& rect) {
    // Far off screen (or no number at all) is clamped: such a box lands in the edge squares.
    const auto at = [](float v) {
        const float s = std::floor(v / square);
        constexpr float limit = static_cast<float>(1 << 30);
        return static_cast<std::int32_t>(std::isnan(s) ? 0 : std::clamp(s, -limit, limit));
    };
    return {at(rect.left()), at(rect.top()), at(rect.right()), at(rect.bottom())};
}

std::uint64_t OverlapGrid::key(std::int32_t x, std::int32_t y) {
    // Going through 32 unsigned bits stops a negative y from spilling its sign into the half that
    // holds x.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

void OverlapGrid::place(TriggerBox& box, const Rect& rect) {
    const Span s = span_of(rect);
    // A small move within the same squares changes only the rectangle, not the lists.
    if (box.grid_placed_ && box.grid_span_ == s) {
        box.grid_rect_ = rect;
        return;
    }
    forget(box);
    box.grid_placed_ = true;
    box.grid_rect_ = rect;
    box.grid_span_ = s;
    // Counted in 64 bits, as clamped spans can be about 2^31 squares a side. A box of 8 by 8
    // squares makes 64 and still goes into the grid.
    const std::int64_t squares = (std::int64_t{s.right} - s.left + 1) * (std::int64_t{s.bottom} - s.top + 1);
    box.grid_large_ = squares > most_squares;
    if (box.grid_large_) {
        large_.push_back(&box);
        return;
    }
    for (std::int32_t y = s.top; y <= s.bottom; ++y)
        for (std::int32_t x = s.left; x <= s.right; ++x) squares_[key(x, y)].push_back(&box);
}

void OverlapGrid::remove(TriggerBox& box) { forget(box); }

// Must run before grid_span_ or grid_large_ is overwritten, as they tell where the box is listed.
void OverlapGrid::forget(TriggerBox& box) {
    if (!box.grid_placed_) return;
    box.grid_placed_ = false;
    // Fills the gap with the last entry, so the order within a list is not kept.
    const auto drop = [&](std::vector<TriggerBox*>& boxes) {
        auto it = std::find(boxes.begin(), boxes.end(), &box);
        if (it == boxes.end()) return;
        *it = boxes.back();
        boxes.pop_back();
    };
    if (box.grid_large_) {
        drop(large_);
        return;
    }
    const Span s = box.grid_span_;
    for (std::int32_t y = s.top; y <= s.bottom; ++y)
        for (std::int32_t x = s.left; x <= s.right; ++x)
            if (auto it = squares_.find(key(x, y)); it != squares_.end()) {
                drop(it->second);
                if (it->second.empty()) squares_.erase(it);
            }
}

}  // namespace engine::ui
