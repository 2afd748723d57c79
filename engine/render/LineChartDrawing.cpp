/*
 * Lays out a plot rectangle inside the item, then paints from back to front: background, titles,
 * axis lines, ticks with their labels, and last the series, so data covers the axes. Layout
 * happens in the item's local pixels, with text sizes and gaps derived from one scaled font size.
 * Series points are mapped through the axis ranges into the plot and from there to the screen,
 * where lines and dots are drawn.
 */
#include "LineChartDrawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace engine::render {
namespace {

constexpr float chart_font_size = 12;
constexpr int fewest_ticks = 2;

enum class Align { Start, Centre, End };

// With at = 100 and length = 40 the text starts at 100 for Start, 80 for Centre and 60 for End.
float placed(Align align, float at, float length) {
    return align == Align::Start ? at : align == Align::Centre ? at - length * 0.5f : at - length;
}

// A one-line text with its anchor at a local point.
void draw_label(Painter& painter, TextCache& texts, const std::string& text, int pixel_size, const ItemSpace& space,
                Vec2 at, Align horizontal, Align vertical, ui::Color color) {
    const TextCache::Entry* entry = texts.get(text, ui::FontStyle::Normal, pixel_size, rgb_bytes(color));
    if (!entry) return;
    float w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
    // The target keeps the texture's own width and height, so in an unrotated space the painter
    // can copy it without stretching.
    ui::Rect target{std::round(placed(horizontal, at.x, w)), std::round(placed(vertical, at.y, h)), w, h};
    // The text was requested in its colour already, so the tint is white and adds only the alpha.
    painter.draw(entry->texture, {{0, 0, w, h}, target}, space, ui::Color::white().with_alpha(color.a));
}

}  // namespace

std::string tick_label(float value, float step) {
    char buffer[32];
    // The sign of the step is ignored, so a falling range is labelled like a rising one. A step of
    // 0.25 turns 0.5 into "0.50".
    auto result = std::abs(step) >= 1
                      ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(std::lround(value)))
                      : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    // A tiny negative value such as -0.001 rounds to "-0.00"; dropping the first character leaves
    // "0.00".
    return text == "-0" || text == "-0.00" ? text.substr(1) : text;
}

void draw_line_chart(Painter& painter, TextCache& texts, const ui::LineChart& chart, const ItemSpace& space,
                     float alpha, float scale) {
    ui::Color background = chart.draw_color();
    background.a *= alpha;
    Vec2 size = space.size();
    painter.fill(space, {0, 0, size.x, size.y}, background);

    const float font = chart_font_size * scale;
    const int pixel_size = std::max(1, static_cast<int>(std::lround(font)));
    ui::Color ink = chart_axis_color.with_alpha(alpha);
    // Room for the title above, tick labels left of and below the plot, the x axis title under them.
    float top = font * (0.75f + (chart.title().empty() ? 0 : 1.25f) + (chart.y_axis().title.empty() ? 0 : 1.25f));
    // At scale 1 the font is 12, so a 400 by 300 chart with all three titles gets a plot at (48,
    // 39), 340 wide and 219 high.
    ui::Rect plot{font * 4, top, 0, 0};
    plot.width = size.x - plot.x - font;
    plot.height = size.y - plot.y - font * (chart.x_axis().title.empty() ? 2.0f : 3.5f);
    // A chart too small for these margins gives its whole area to the plot, which keeps the sizes
    // below from going negative.
    if (plot.width <= 0 || plot.height <= 0) plot = {0, 0, size.x, size.y};

    if (!chart.title().empty())
        draw_label(painter, texts, chart.title(), pixel_size, space, {size.x * 0.5f, font * 0.25f}, Align::Centre,
                   Align::Start, ink);
    if (!chart.y_axis().title.empty())
        draw_label(painter, texts, chart.y_axis().title, pixel_size, space, {plot.left(), plot.top() - font * 0.2f},
                   Align::Start, Align::End, ink);
    if (!chart.x_axis().title.empty())
        draw_label(painter, texts, chart.x_axis().title, pixel_size, space, {plot.center().x, size.y - font * 0.25f},
                   Align::Centre, Align::End, ink);

    float line = std::max(1.0f, scale);
    // Both axis lines lie just outside the plot, and each is longer by one line width so that they
    // meet in the corner.
    painter.fill(space, {plot.left() - line, plot.top(), line, plot.height + line}, ink);
    painter.fill(space, {plot.left() - line, plot.bottom(), plot.width + line, line}, ink);

    auto [x_min, x_max] = chart.x_range();
    auto [y_min, y_max] = chart.y_range();
    float x_span = x_max - x_min, y_span = y_max - y_min;
    // When both ends of a range are equal, a span of 1 avoids dividing by zero; a point at that
    // value then lands on the left or bottom edge.
    if (x_span == 0) x_span = 1;
    if (y_span == 0) y_span = 1;

    // At least two ticks keep the divisor i is scaled by above zero. Five ticks give f = 0, 0.25,
    // 0.5, 0.75 and 1, so both ends of the range are labelled.
    int y_ticks = std::max(fewest_ticks, chart.y_axis().tick_count);
    for (int i = 0; i < y_ticks; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(y_ticks - 1);
        // Local y grows downwards, so larger values are measured up from the bottom edge.
        float y = plot.bottom() - f * plot.height;
        painter.fill(space, {plot.left() - line - font * 0.3f, y, font * 0.3f, line}, ink);
        draw_label(painter, texts, tick_label(y_min + f * y_span, y_span / static_cast<float>(y_ticks - 1)),
                   pixel_size, space, {plot.left() - font * 0.5f, y}, Align::End, Align::Centre, ink);
    }
    int x_ticks = std::max(fewest_ticks, chart.x_axis().tick_count);
    for (int i = 0; i < x_ticks; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(x_ticks - 1);
        float x = plot.left() + f * plot.width;
        painter.fill(space, {x, plot.bottom() + line, line, font * 0.3f}, ink);
        draw_label(painter, texts, tick_label(x_min + f * x_span, x_span / static_cast<float>(x_ticks - 1)),
                   pixel_size, space, {x, plot.bottom() + font * 0.4f}, Align::Centre, Align::Start, ink);
    }

    std::vector<Vec2> screen_points;
    for (const ui::ChartSeries& series : chart.series()) {
        if (!series.visible || series.points.empty()) continue;
        screen_points.clear();
        for (Vec2 p : series.points) {
            // Points beyond fixed axis bounds sit on the plot's edge instead of outside the chart.
            float fx = std::clamp((p.x - x_min) / x_span, 0.0f, 1.0f);
            float fy = std::clamp((p.y - y_min) / y_span, 0.0f, 1.0f);
            Vec2 local{plot.left() + fx * plot.width, plot.bottom() - fy * plot.height};
            // The polyline takes screen coordinates, so any rotation of the chart has to be
            // applied here.
            screen_points.push_back(space.to_screen(local));
        }
        painter.draw_polyline(screen_points, 2 * scale, series.line_color.with_alpha(series.line_color.a * alpha));
        float dot = 4 * scale;
        ui::Color point_color = series.point_color.with_alpha(series.point_color.a * alpha);
        // This space has its origin at (0, 0) and default axes, so the screen points pass through
        // unchanged and dots stay upright on a rotated chart. A series with a single point has no
        // line and shows only its dot.
        ItemSpace screen = ItemSpace::of(ui::Rect{0, 0, 0, 0});
        for (Vec2 p : screen_points) painter.fill(screen, {p.x - dot * 0.5f, p.y - dot * 0.5f, dot, dot}, point_color);
    }
}

}  // namespace engine::render
