#pragma once
// The parts of a drawing target that a frame changes, as a few rectangles in whole pixels: near
// or overlapping areas are joined (one pass of drawing instead of two), and when most of the
// target changed it is the whole target.
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::render {

class DamageRegion {
public:
    // More rectangles are joined until there are this many.
    static constexpr std::size_t most_rects = 8;

    explicit DamageRegion(const ui::Rect& target) : target_(target) {}

    // Grown to whole pixels and kept inside the target; empty areas add nothing.
    void add(const ui::Rect& area);
    void add_all() { rects_.assign(1, target_); }

    // Disjoint rectangles with whole-pixel edges.
    const std::vector<ui::Rect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    bool whole() const { return rects_.size() == 1 && rects_.front() == target_; }

private:
    // Joins area with the rectangles it overlaps or nearly touches, and what the result then meets.
    void insert(ui::Rect area);

    ui::Rect target_;
    std::vector<ui::Rect> rects_;
};

}  // namespace engine::render
