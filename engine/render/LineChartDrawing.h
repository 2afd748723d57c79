#pragma once
// How line charts are drawn: the background in the chart's colour, a title, axes with evenly
// spaced tick labels and axis titles, and each visible series as a line with its points.
#include "ItemSpace.h"
#include "Painter.h"
#include "TextCache.h"
#include "engine/ui/LineChart.h"

namespace engine::render {

inline constexpr ui::Color chart_axis_color{0.25f, 0.25f, 0.25f, 1};

void draw_line_chart(Painter& painter, TextCache& texts, const ui::LineChart& chart, const ItemSpace& space,
                     float alpha, float scale);

// A tick label: whole numbers when the step between ticks is at least one, else two decimals,
// always with a "." as the decimal sign.
std::string tick_label(float value, float step);

}  // namespace engine::render
