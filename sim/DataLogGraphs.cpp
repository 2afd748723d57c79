/*
 * Gives each logged reading kind its chart scale and decides, sample by sample, what a chart
 * draws. take_sample counts refused samples too; when a series is full it halves the points and
 * doubles the stride, which keeps the drawn points evenly spaced.
 */
#include "sim/DataLogGraphs.h"

#include <cstddef>

#include "engine/ui/LineChart.h"

std::optional<DataLogGraphSetUp> data_log_graph_set_up(int reading_id) {
    switch (reading_id) {
        case 1: return DataLogGraphSetUp{"IR Sensor", "IR Value", 2, 0, 3};
        case 3: return DataLogGraphSetUp{"Touch Sensor", "Touch Value", 2, 0, 3};
        // The sensor reads up to 300 cm.
        case 4: return DataLogGraphSetUp{"Ultrasonic", "Distance (cm)", 300, 0, 6};
        case 5: return DataLogGraphSetUp{"Color Sensor", "RGB", 255, 0, 20};
        case 6: return DataLogGraphSetUp{"Compass", "Angle (\u00B0)", 360, 0, 20};
        case 7: return DataLogGraphSetUp{"Servo180", "Angle (\u00B0)", 180, 0, 20};
        default: return std::nullopt;
    }
}

bool DataLogGraphThinning::take_sample(engine::ui::LineChart& chart) {
    const bool taken = samples_ % stride_ == 0;
    ++samples_;
    if (!taken) return false;
    bool full = false;
    for (const engine::ui::ChartSeries& series : chart.series()) full = full || series.points.size() >= MAX_POINTS;
    if (!full) return true;
    // Of 512 points, indexes 0, 2 to 510 move down to 0 to 255. The stride goes from 1 to 2, and
    // sample 512 is still drawn because 2 divides it.
    for (engine::ui::ChartSeries& series : chart.series()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < series.points.size(); i += 2) series.points[kept++] = series.points[i];
        series.points.resize(kept);
    }
    stride_ *= 2;
    // This sample was counted at the old stride; it is drawn only when the new one takes it too.
    return (samples_ - 1) % stride_ == 0;
}
