#pragma once
// Data logging: while it runs, every interval (every frame for 0) the reading of each port goes
// into a row of the data-log table and onto that port's line chart; when it stops the table can be
// written as "Saved_data.csv" in the data folder and opened with the desktop's viewer. The charts
// are UI_Functions' line_graph_parent, one per slot index in slot order, each with six series. A log
// downloaded from the controller is rebuilt into the same table.
//
// Memory stays bounded however long it runs: rows are streamed to a spool file (DataLogFile) and
// each chart holds at most DataLogGraphThinning::MAX_POINTS points per series.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Paths.h"
#include "engine/core/Ref.h"
#include "link/Constants.h"
#include "sim/DataLogFile.h"
#include "sim/DataLogGraphs.h"

namespace engine {
class SceneObject;
}

class DataLogging : public engine::Component {
public:
    static constexpr int PORTS = 7;
    static DataLogging* instance;

    // The reading rows, one per slot index in slot order (A, B, C, 1, 2, 3, 4), each with a
    // Sensor_Readings: row i fills column i + 1 and chart i.
    engine::Ref<engine::SceneObject> Live_Readings_Content;

    // Seconds between rows; 0 writes a row every frame.
    float interval = 0;
    // Time since the last row.
    float seconds = 0;
    // The time stamp of the row being filled.
    double total_time = 0;
    bool allow_logging = false;
    int row_count = 0;
    std::vector<std::string> new_row;

    void on_startup() override;
    void on_destroy() override;
    void on_frame() override;

    // Sets up the charts from the current readings, then starts logging.
    void Initialize();
    // Starts live logging: charts emptied, a new table with the slots' component names as header.
    void Init();
    void Create_Row();
    // Samples every reading row into the row being filled and the charts.
    void Get_Data();
    void Save(int port, const std::string& data);
    void Add_Row();
    // Stops logging; save_file writes the CSV and opens it. A failed write is shown to the user and
    // the rows stay, so a later save can write them.
    void Finish(bool save_file);
    void Finish_Save() { Finish(true); }
    void Finish_Exit() { Finish(false); }
    // The CSV, inside the data folder.
    static std::filesystem::path getPath();
    // Starts the table of a log downloaded from the controller: its interval, and a header of the
    // ports' type names; types are in wire order (A, B, C, 1, 3, 2, 4).
    void Init_DeviceLogs(float pInterval, const std::array<Constants::type_values, PORTS>& pArrayOfTypes);
    // The interval field's text, a number with "." as decimal mark; other text changes nothing.
    void Set_Interval(const std::string& text);
    void Set_Text_Data_On_Graph(int child, const std::string& title, const std::string& yAxis, const std::string& xAxis,
                                int yAxisMax, int yAxisMin, int numTicks);

    // The CSV's rows so far (after the header).
    std::size_t rows_logged() const { return table_.row_count(); }

private:
    // Whether the next sample of a reading row goes onto its chart.
    bool chart_takes_sample(int child);

    DataLogFile table_{engine::Paths::temporary() / "Saved_data.spool"};
    std::array<DataLogGraphThinning, PORTS> thinning_{};
};
