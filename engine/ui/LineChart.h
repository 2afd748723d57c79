#pragma once
// A line graph: a title, an x axis and a y axis with bounds and ticks, and several series of
// points added over time. The x axis spans the points present unless bounds are set.
#include <string>
#include <vector>

#include "Graphic.h"
#include "engine/core/Math.h"

namespace engine::ui {

struct ChartAxis {
    std::string title;
    float min = 0;
    float max = 1;
    int tick_count = 5;
    bool automatic = true;  // follow the points instead of min and max
};

struct ChartSeries {
    std::string name;
    Color line_color = Color::black();
    Color point_color = Color::black();
    std::vector<Vec2> points;
    bool visible = true;
};

class LineChart : public Copyable<LineChart, Graphic> {
public:
    const std::string& title() const { return title_; }
    void set_title(std::string title);
    const ChartAxis& x_axis() const { return axes_[0]; }
    const ChartAxis& y_axis() const { return axes_[1]; }
    void set_x_axis(ChartAxis axis);
    void set_y_axis(ChartAxis axis);
    // The axis bounds in use: set ones, or the points' range when automatic.
    std::pair<float, float> x_range() const;
    std::pair<float, float> y_range() const;

    // Returns the new series' index.
    int add_series(std::string name, Color line_color, Color point_color);
    // For changing the series in place; the chart is drawn again.
    std::vector<ChartSeries>& series();
    const std::vector<ChartSeries>& series() const { return series_; }
    // Appends a point; unknown series indices are ignored.
    void add_point(int series, Vec2 point);
    // Removes every point, keeping the series.
    void clear_points();
    // Points kept per series; older ones are dropped first (0: keep all).
    int max_points() const { return max_points_; }
    void set_max_points(int n);

private:
    std::pair<float, float> range(int axis) const;

    std::string title_;
    ChartAxis axes_[2];
    std::vector<ChartSeries> series_;
    int max_points_ = 0;
};

}  // namespace engine::ui
