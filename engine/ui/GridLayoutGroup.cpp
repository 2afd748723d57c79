/*
 * Places children in a grid of equal cells and reports the size that grid needs. grid_shape turns
 * the child count into columns and rows; arrange places children by that shape on both axes, while
 * sizes uses it except for a flexible width. With a flexible constraint the shape depends on the
 * current inner size along the start axis, so a resize can change the number of rows or columns.
 * Each setter stores its value and calls changed().
 */
#include "GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {
float along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void GridLayoutGroup::set_cell_size(Vec2 size) {
    cell_size_ = size;
    changed();
}

void GridLayoutGroup::set_spacing(Vec2 spacing) {
    spacing_ = spacing;
    changed();
}

void GridLayoutGroup::set_start_corner(GridCorner corner) {
    start_corner_ = corner;
    changed();
}

void GridLayoutGroup::set_start_axis(Axis axis) {
    start_axis_ = axis;
    changed();
}

void GridLayoutGroup::set_constraint(GridConstraint constraint) {
    constraint_ = constraint;
    changed();
}

void GridLayoutGroup::set_constraint_count(int count) {
    // At least 1, because grid_shape divides by this count.
    constraint_count_ = std::max(1, count);
    changed();
}

std::pair<int, int> GridLayoutGroup::grid_shape(int n) const {
    if (n <= 0) return {0, 0};
    int cols = 1, rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        cols = std::min(constraint_count_, n);
        // Rounds up so a partly filled last row still counts: 7 children in 3 columns give (7 + 2)
        // / 3 = 3 rows.
        rows = (n + constraint_count_ - 1) / constraint_count_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = std::min(constraint_count_, n);
        cols = (n + constraint_count_ - 1) / constraint_count_;
    } else {
        // As many cells as fit across (or down, when filling columns first).
        int axis = start_axis_ == Axis::Horizontal ? 0 : 1;
        // n cells have only n - 1 gaps, so one extra gap is added to the room before dividing by
        // cell plus gap. An inner width of 320 with cells of 100 and gaps of 10 gives 330 / 110 =
        // 3 columns.
        float room = inner_size(axis) + along(spacing_, axis);
        float step = along(cell_size_, axis) + along(spacing_, axis);
        // The 0.001 keeps rounding error from losing a cell that fits exactly. At least one cell
        // is used even when none fits, and a step of zero or less is never divided by.
        int fit = step > 0 ? std::max(1, static_cast<int>(std::floor(room / step + 0.001f))) : 1;
        fit = std::min(fit, n);
        if (axis == 0) {
            cols = fit;
            rows = (n + fit - 1) / fit;
        } else {
            rows = fit;
            cols = (n + fit - 1) / fit;
        }
    }
    return {cols, rows};
}

LayoutSizes GridLayoutGroup::sizes(int axis) const {
    const int n = static_cast<int>(layout_children().size());
    int count;
    if (constraint_ == GridConstraint::Flexible && axis == 0) {
        // A flexible width is asked for as a near-square grid, independent of the current width: 7
        // children ask for 3 columns.
        count = n > 0 ? static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))) : 0;
    } else {
        auto [cols, rows] = grid_shape(n);
        count = axis == 0 ? cols : rows;
    }
    float size = count > 0 ? count * along(cell_size_, axis) + (count - 1) * along(spacing_, axis) : 0;
    size += padding_total(axis);
    LayoutSizes s;
    // A flexible grid can shrink to a single column, so its minimum width is one cell plus
    // padding.
    s.min = constraint_ == GridConstraint::Flexible && axis == 0 ? along(cell_size_, 0) + padding_total(0) : size;
    s.preferred = size;
    return s;
}

void GridLayoutGroup::arrange(int axis) {
    const auto children = layout_children();
    const int n = static_cast<int>(children.size());
    auto [cols, rows] = grid_shape(n);
    const int count = axis == 0 ? cols : rows;
    const float cell = along(cell_size_, axis), gap = along(spacing_, axis);
    const float used = count > 0 ? count * cell + (count - 1) * gap : 0;
    const float start = aligned_start(axis, used);
    const bool from_far_side = axis == 0 ? (start_corner_ == GridCorner::UpperRight || start_corner_ == GridCorner::LowerRight)
                                         : (start_corner_ == GridCorner::LowerLeft || start_corner_ == GridCorner::LowerRight);
    for (int i = 0; i < n; ++i) {
        int col = start_axis_ == Axis::Horizontal ? i % std::max(cols, 1) : i / std::max(rows, 1);
        int row = start_axis_ == Axis::Horizontal ? i / std::max(cols, 1) : i % std::max(rows, 1);
        int index = axis == 0 ? col : row;
        // Mirrors the index to count from the right or bottom: with 3 columns, index 0 becomes 2.
        if (from_far_side) index = count - 1 - index;
        place_child(*children[i], axis, start + index * (cell + gap), cell);
    }
}

}  // namespace engine::ui
