/*
 * Holds a chart's title, axes and series, and works out the value range each axis covers. Changes
 * to what is drawn call appearance_changed.
 */
#include "LineChart.h"

#include <algorithm>
#include <limits>

namespace engine::ui {

void LineChart::set_title(std::string title) {
    title_ = std::move(title);
    appearance_changed();
}

void LineChart::set_x_axis(ChartAxis axis) {
    axes_[0] = std::move(axis);
    appearance_changed();
}

void LineChart::set_y_axis(ChartAxis axis) {
    axes_[1] = std::move(axis);
    appearance_changed();
}

// The caller can edit the series through the reference unseen, so the change is reported up front.
std::vector<ChartSeries>& LineChart::series() {
    appearance_changed();
    return series_;
}

// Takes effect for a series at its next add_point.
void LineChart::set_max_points(int n) { max_points_ = n; }

int LineChart::add_series(std::string name, Color line_color, Color point_color) {
    appearance_changed();
    series_.push_back({std::move(name), line_color, point_color, {}, true});
    return static_cast<int>(series_.size()) - 1;
}

void LineChart::add_point(int series, Vec2 point) {
    if (series < 0 || series >= static_cast<int>(series_.size())) return;
    auto& points = series_[series].points;
    points.push_back(point);
    appearance_changed();
    // The oldest points go first: with a maximum of 3, adding a fourth drops the first.
    if (max_points_ > 0 && static_cast<int>(points.size()) > max_points_)
        points.erase(points.begin(), points.begin() + (static_cast<int>(points.size()) - max_points_));
}

void LineChart::clear_points() {
    for (ChartSeries& s : series_) s.points.clear();
    appearance_changed();
}

std::pair<float, float> LineChart::range(int axis) const {
    const ChartAxis& a = axes_[axis];
    if (!a.automatic) return {a.min, a.max};
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (const ChartSeries& s : series_)
        for (Vec2 p : s.points) {
            float v = axis == 0 ? p.x : p.y;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    // Without points lo keeps the largest float and hi the lowest, so the axis's own limits are
    // used.
    if (lo > hi) return {a.min, a.max};
    // Equal values get a range of width 1, so it isn't empty: 5 gives 5 to 6.
    if (lo == hi) return {lo, lo + 1};
    return {lo, hi};
}

std::pair<float, float> LineChart::x_range() const { return range(0); }
std::pair<float, float> LineChart::y_range() const { return range(1); }

}  // namespace engine::ui
