#pragma once
// Children in cells of one size, filled row by row (or column by column) from a corner.
#include "LayoutGroup.h"
#include "RectTransform.h"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public Copyable<GridLayoutGroup, LayoutGroup> {
public:
    Vec2 cell_size() const { return cell_size_; }
    void set_cell_size(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void set_spacing(Vec2 spacing);
    GridCorner start_corner() const { return start_corner_; }
    void set_start_corner(GridCorner corner);
    // Horizontal fills rows first, Vertical columns first.
    Axis start_axis() const { return start_axis_; }
    void set_start_axis(Axis axis);
    GridConstraint constraint() const { return constraint_; }
    void set_constraint(GridConstraint constraint);
    int constraint_count() const { return constraint_count_; }
    void set_constraint_count(int count);

    LayoutSizes sizes(int axis) const override;
    void arrange(int axis) override;

private:
    // Columns and rows for n children in the current rectangle.
    std::pair<int, int> grid_shape(int n) const;

    Vec2 cell_size_{100, 100};
    Vec2 spacing_;
    GridCorner start_corner_ = GridCorner::UpperLeft;
    Axis start_axis_ = Axis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraint_count_ = 2;
};

}  // namespace engine::ui
