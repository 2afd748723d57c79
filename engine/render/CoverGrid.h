#pragma once
// Where on the target each drawn item lies, by squares of the target: the items a rectangle meets
// are found among those of the squares it touches, not among all of them, so a frame that draws a
// small part again costs what lies there whatever the size of the list.
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::render {

class CoverGrid {
public:
    static constexpr float cell = 64;

    // Empties the grid and makes it fit target, for count items none of which lies anywhere yet.
    void reset(const ui::Rect& target, std::size_t count);
    // The item now covers area (empty: nowhere).
    void place(std::size_t item, const ui::Rect& area);
    // The items whose area meets the rectangle, in their order.
    void meeting(const ui::Rect& area, std::vector<std::size_t>& out) const;

private:
    struct Span {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells covered, inclusive; none when x1 < x0
    };
    Span span_of(const ui::Rect& area) const;
    std::vector<std::uint32_t>& cell_at(int x, int y) { return cells_[static_cast<std::size_t>(y * columns_ + x)]; }

    ui::Rect target_;
    int columns_ = 0, rows_ = 0;
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<ui::Rect> areas_;
    std::vector<Span> spans_;
    // Marks the items already taken by one query.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t query_ = 0;
};

}  // namespace engine::render
