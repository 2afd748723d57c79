#pragma once
// The data log's line charts: how each reading kind's chart is titled and scaled, and how a chart
// keeps a bounded number of points over a long log: once a series is full, every second point is
// dropped and from then on only every second sample is drawn, so the chart always shows the whole
// log at a resolution that halves as it grows.
#include <optional>

namespace engine::ui {
class LineChart;
}

struct DataLogGraphSetUp {
    const char* title;
    const char* y_axis;
    int upper;
    int lower;
    int ticks;
};

// The chart of a reading kind (Sensor_Readings::id), or nothing for a kind that is not logged.
std::optional<DataLogGraphSetUp> data_log_graph_set_up(int reading_id);

class DataLogGraphThinning {
public:
    // Points a series holds at most.
    static constexpr std::size_t MAX_POINTS = 512;

    // Whether this sample goes onto the chart; thins the chart first when it is full.
    bool take_sample(engine::ui::LineChart& chart);
    void restart() { *this = {}; }

private:
    long long samples_ = 0;
    long long stride_ = 1;
};
