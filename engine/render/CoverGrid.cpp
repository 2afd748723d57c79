/*
 * Keeps, for each square cell of the target, the ids of the items whose area touches it, so a
 * rectangle query looks only at the cells it covers. A reset sizes the grid and must come before
 * items are placed; placing an item first takes it out of the cells of its former span. Queries
 * share a marker per item, so a const query still writes state and two must not run at once on one
 * grid.
 */
#include "CoverGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

void CoverGrid::reset(const ui::Rect& target, std::size_t count) {
    target_ = target;
    // Rounded up so a partial last column counts: a width of 200 gives 4 columns. At least one is
    // kept so the clamping in span_of has a valid range.
    columns_ = std::max(1, static_cast<int>(std::ceil(target.width / cell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(target.height / cell)));
    cells_.assign(static_cast<std::size_t>(columns_ * rows_), {});
    areas_.assign(count, {});
    spans_.assign(count, {});
    seen_.assign(count, 0);
    query_ = 0;
}

CoverGrid::Span CoverGrid::span_of(const ui::Rect& area) const {
    const ui::Rect inside = ui::Rect::intersection(area, target_);
    // The default span ends before it begins, so loops over it do nothing.
    if (inside.width <= 0 || inside.height <= 0) return {};
    const auto column = [&](float x) { return std::clamp(static_cast<int>((x - target_.x) / cell), 0, columns_ - 1); };
    const auto row = [&](float y) { return std::clamp(static_cast<int>((y - target_.y) / cell), 0, rows_ - 1); };
    // Right and bottom edges are exclusive: an area from 0 to 64 ends just below 64 and stays in
    // column 0.
    return {column(inside.left()), row(inside.top()), column(std::nextafter(inside.right(), inside.left())),
            row(std::nextafter(inside.bottom(), inside.top()))};
}

void CoverGrid::place(std::size_t item, const ui::Rect& area) {
    if (item >= spans_.size()) return;
    const auto id = static_cast<std::uint32_t>(item);
    const Span was = spans_[item];
    for (int y = was.y0; y <= was.y1; ++y)
        for (int x = was.x0; x <= was.x1; ++x) {
            // The last id fills the gap, which disturbs the order within the cell; meeting sorts
            // its result.
            auto& ids = cell_at(x, y);
            if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) {
                *at = ids.back();
                ids.pop_back();
            }
        }
    const Span now = span_of(area);
    for (int y = now.y0; y <= now.y1; ++y)
        for (int x = now.x0; x <= now.x1; ++x) cell_at(x, y).push_back(id);
    spans_[item] = now;
    areas_[item] = area;
}

void CoverGrid::meeting(const ui::Rect& area, std::vector<std::size_t>& out) const {
    out.clear();
    // When the counter wraps to 0, old marks could equal a new query number, so they are cleared
    // and counting restarts at 1.
    if (++query_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
    const Span s = span_of(area);
    for (int y = s.y0; y <= s.y1; ++y)
        for (int x = s.x0; x <= s.x1; ++x)
            for (std::uint32_t id : cells_[static_cast<std::size_t>(y * columns_ + x)]) {
                // An item spanning several cells is tested once.
                if (seen_[id] == query_) continue;
                seen_[id] = query_;
                // Sharing a cell does not prove contact, so the exact areas decide.
                if (areas_[id].overlaps(area)) out.push_back(id);
            }
    std::sort(out.begin(), out.end());
}

}  // namespace engine::render
