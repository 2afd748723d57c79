/*
 * Samples the reading rows at a set pace and sends each value two ways: as text into the row being
 * filled and on to the DataLogFile table, and as a point to the chart of the same index. on_frame
 * keeps a fixed order: Create_Row empties the row, the time stamp advances, Get_Data fills cells
 * and charts, and Add_Row stamps and stores the row. Init, which Initialize ends with, sets the
 * header, the row width and the flag that on_frame waits for; Finish clears that flag and can
 * save. Init_DeviceLogs prepares a table without turning the frame-driven sampling on.
 */
#include "sim/DataLogging.h"

#include <cmath>
#include <functional>

#include "foundation/state/OpenWithSystem.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/services/PortOrder.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "foundation/state/UI_Functions.h"
#include "foundation/localization/InvariantNumber.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"
#include "link/PortReadings.h"
#include "sim/Sensor_Readings.h"

DataLogging* DataLogging::instance = nullptr;

namespace {

using engine::ui::Color;

constexpr const char* x_axis_title = "Time (s)";
constexpr const char* not_saved = "The data log could not be saved. Check that the disk has free space, then press Save again.";
constexpr const char* not_opened = "The data log was saved as Saved_data.csv in the program's data folder, but no program could open it.";

// The phrase reaches the log even when there is no panel to show it.
void show_message(const char* phrase) {
    engine::Log::warning(std::string("Data log: ") + phrase);
    if (Panel_Animation* panels = Panel_Animation::Instance) panels->Set_Error_Message_Text(phrase, phrase);
}

// The column name of the readable component in a slot; the slot is found by its label, so columns
// match the reading rows on boards with fewer ports too.
std::string slot_component_name(int slot_index) {
    const Panel_Animation* panels = Panel_Animation::Instance;
    const engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    const engine::SceneObject* slot = slots ? port_panel::slot_named(*slots, Manager::Return_Port_Value_Data_logging(slot_index)) : nullptr;
    // A missing panel, slot list or slot counts as Empty and ends in "NULL", so the header keeps a
    // column for each port.
    switch (slot ? port_panel::component_in(*slot) : SimulatorBlock_ID::Empty) {
        case SimulatorBlock_ID::SimpleTouchSensor: return "Touch";
        case SimulatorBlock_ID::IRObject: return "IR";
        case SimulatorBlock_ID::Servo180: return "Servo180";
        case SimulatorBlock_ID::ColorSensor: return "Color (R-G-B)";
        case SimulatorBlock_ID::Ultrasonic: return "Ultrasonic";
        case SimulatorBlock_ID::MPU6050: return "Ax";
        case SimulatorBlock_ID::Compass: return "Compass";
        default: return "NULL";
    }
}

std::string type_name(Constants::type_values type) {
    using T = Constants::type_values;
    switch (type) {
        case T::NULL_: return "NULL";
        case T::LED: return "LED";
        case T::IR_OBSTACLE: return "IR_OBSTACLE";
        case T::IR_LINE: return "IR_LINE";
        case T::TOUCH: return "TOUCH";
        case T::ULTRASONIC: return "ULTRASONIC";
        case T::COLOUR: return "COLOUR";
        case T::MPU6050: return "MPU6050";
        case T::SERVO180: return "SERVO180";
        case T::LED_PWM: return "LED_PWM";
        case T::MOTOR: return "MOTOR";
        case T::SERVO360: return "SERVO360";
        case T::EMPTY: return "EMPTY";
        case T::DISCONNECTED: return "DISCONNECTED";
    }
    // A value without a case above, such as a plain integer cast to the type, is named by its
    // number.
    return std::to_string(static_cast<int>(type));
}

engine::SceneObject* chart_object(int child) {
    const UI_Functions* ui = UI_Functions::instance;
    engine::SceneObject* parent = ui ? ui->line_graph_parent.get() : nullptr;
    // A missing UI or a child out of range gives null, which callers take as "no chart here" and
    // skip.
    if (!parent || child < 0 || static_cast<std::size_t>(child) >= parent->child_count()) return nullptr;
    return &parent->child(static_cast<std::size_t>(child));
}

engine::ui::LineChart* chart_at(int child) {
    engine::SceneObject* object = chart_object(child);
    return object ? object->get_component_in_children<engine::ui::LineChart>(true) : nullptr;
}

void for_each_chart(const std::function<void(engine::ui::LineChart&)>& action) {
    for (int i = 0; i < DataLogging::PORTS; ++i)
        if (engine::ui::LineChart* chart = chart_at(i)) action(*chart);
}

// Legend entry k of a chart: the text under its "Legend" child, in the colour of series k.
void show_legend(engine::SceneObject& chart_object, const engine::ui::LineChart& chart, std::size_t shown) {
    engine::SceneObject* legend = chart_object.find_child("Legend");
    if (!legend) return;
    for (std::size_t k = 0; k < legend->child_count(); ++k) {
        engine::SceneObject& entry = legend->child(k);
        // Surplus entries are switched off, so a chart that goes from three colours to one line
        // loses its old words: with shown at 1, only entry 0 stays on.
        const bool on = k < shown && k < chart.series().size();
        entry.set_active(on);
        if (!on) continue;
        if (auto* text = entry.get_component<engine::ui::Text>()) {
            text->set_text(chart.series()[k].name);
            text->set_color(chart.series()[k].line_color);
        }
    }
}

}  // namespace

void DataLogging::on_startup() { instance = this; }

void DataLogging::on_destroy() {
    // Another component may have taken the pointer since, so it is cleared only by the one it
    // names.
    if (instance == this) instance = nullptr;
}

void DataLogging::on_frame() {
    if (!allow_logging) return;
    seconds += static_cast<float>(engine::Time::delta_time());
    // With an interval of 0 this lets every frame through, as seconds is then never below it.
    if (interval > seconds) return;
    Create_Row();
    // One row a frame at most, readings change no faster: an interval shorter than the frame
    // stamps the row with every whole interval that passed, so its time stays the real one.
    // What a frame overshot counts towards the next row, so rows keep the interval's pace.
    const float elapsed = interval > 0 ? std::floor(seconds / interval) * interval : seconds;
    // For an interval of 0.5 and 1.25 seconds gathered, two whole intervals passed: the stamp
    // moves on by 1.0 and 0.25 stays for the next row.
    total_time += elapsed;
    seconds -= elapsed;
    // Runs after the stamp has moved, because the chart points and the row's time cell both take
    // total_time.
    Get_Data();
    Add_Row();
}

void DataLogging::Initialize() {
    engine::SceneObject* rows = Live_Readings_Content.get();
    engine::Log::info("Live_Readings_Content.childCount " + std::to_string(rows ? rows->child_count() : 0));
    for (int i = 0; rows && i < PORTS && static_cast<std::size_t>(i) < rows->child_count(); ++i) {
        const auto* record = rows->child(static_cast<std::size_t>(i)).get_component<Sensor_Readings>();
        // A row without a record looks up -1, which has no set-up, so its chart is hidden like
        // that of a kind that is not logged.
        const auto set_up = data_log_graph_set_up(record ? record->id : -1);
        if (set_up)
            Set_Text_Data_On_Graph(i, set_up->title, set_up->y_axis, x_axis_title, set_up->upper, set_up->lower, set_up->ticks);
        else if (engine::SceneObject* chart = chart_object(i))
            chart->set_active(false);
    }
    // Logging starts even when there are no reading rows; the table then gets rows with only a
    // time.
    Init();
}

void DataLogging::Init() {
    for_each_chart([](engine::ui::LineChart& chart) { chart.clear_points(); });
    // Reset together with the points: a stride left from a long log would draw an emptied chart
    // too sparsely.
    for (DataLogGraphThinning& thinning : thinning_) thinning.restart();
    total_time = 0;
    seconds = 0;
    allow_logging = true;
    std::vector<std::string> header{"Time"};
    for (int i = 0; i < PORTS; ++i) header.push_back(slot_component_name(i));
    // "Time" and seven ports make 8. Create_Row takes its width from here, so rows and header have
    // the same number of cells.
    row_count = static_cast<int>(header.size());
    table_.start(header);
}

void DataLogging::Init_DeviceLogs(float pInterval, const std::array<Constants::type_values, PORTS>& pArrayOfTypes) {
    interval = pInterval;
    // A row added before the stamp moves on carries one interval, "0.50" for 0.5, and not zero.
    total_time = pInterval;
    // Each column is named by the type of the record entry of its own port: the rows are filled
    // by port label, and the DORV's entries carry other labels than the configuration order.
    const bool dorv = Manager::Instance && Manager::Instance->_isDorv;
    std::vector<std::string> header{"Time"};
    for (std::string_view label : port_order::panel) {
        // Stays when no entry carries this label, so the column is still there, named "NULL", and
        // later columns do not shift.
        Constants::type_values type = Constants::type_values::NULL_;
        for (std::size_t i = 0; i < pArrayOfTypes.size(); ++i)
            if (Port_Readings::Label(static_cast<int>(i), dorv) == label) {
                type = pArrayOfTypes[i];
                break;
            }
        header.push_back(type_name(type));
    }
    row_count = static_cast<int>(header.size());
    table_.start(header);
}

// Every cell starts empty, so a port that logs nothing leaves a gap and not the previous row's
// value. Before a table is started the width is 0 and Save drops what it is given.
void DataLogging::Create_Row() { new_row.assign(static_cast<std::size_t>(row_count), std::string()); }

void DataLogging::Save(int port, const std::string& data) {
    // Cell 0 belongs to the time. In a row of 8 cells port 6 fills the last one, and port 7 is
    // ignored.
    if (port < 0 || port + 1 >= static_cast<int>(new_row.size())) return;
    new_row[static_cast<std::size_t>(port) + 1] = data;
}

void DataLogging::Add_Row() {
    // Every row carries its time, also one in which no port logged anything.
    if (!new_row.empty()) new_row[0] = data_log_time(total_time);
    table_.add_row(new_row);
}

bool DataLogging::chart_takes_sample(int child) {
    engine::ui::LineChart* chart = chart_at(child);
    // take_sample comes last because it counts the sample and may thin the chart, so it must run
    // once per sample and only when the point can be drawn. child must be below PORTS, which the
    // loop in Get_Data ensures.
    return chart && UI_Functions::instance && thinning_[static_cast<std::size_t>(child)].take_sample(*chart);
}

void DataLogging::Get_Data() {
    engine::SceneObject* rows = Live_Readings_Content.get();
    if (!rows) return;
    const float time = static_cast<float>(total_time);
    for (int i = 0; i < PORTS && static_cast<std::size_t>(i) < rows->child_count(); ++i) {
        const auto* r = rows->child(static_cast<std::size_t>(i)).get_component<Sensor_Readings>();
        // Without a record the port's cell stays empty and its chart gets no point.
        if (!r) continue;
        int value = 0;
        switch (r->id) {
            case 1: value = r->IR_Value; break;
            case 3: value = r->Touch_Value; break;
            case 4: value = r->Ultrasonic_Value; break;
            case 7: value = r->ServoAngle; break;
            case 5:
                // The three parts are joined by "-" and not by a comma, so a reading such as
                // (255-0-12) stays one cell of the CSV.
                Save(i, "(" + std::to_string(r->RedVal) + "-" + std::to_string(r->GreenVal) + "-" + std::to_string(r->BlueVal) + ")");
                if (chart_takes_sample(i))
                    UI_Functions::instance->Set_Colour_Points(i, time, static_cast<float>(r->RedVal), static_cast<float>(r->GreenVal),
                                                              static_cast<float>(r->BlueVal));
                // Goes on to the next port, past the shared Save below, which would overwrite this
                // cell with 0.
                continue;
            case 6:
                Save(i, std::to_string(r->Ax));
                if (chart_takes_sample(i)) UI_Functions::instance->Set_MPU_Points(i, time, static_cast<float>(r->Ax));
                continue;
            default: continue;
        }
        // The table gets every sample; thinning affects only the chart, so the CSV keeps full
        // detail when the chart no longer does.
        Save(i, std::to_string(value));
        if (chart_takes_sample(i)) UI_Functions::instance->Set_Points(i, time, value);
    }
}

void DataLogging::Finish(bool save_file) {
    total_time = 0;
    allow_logging = false;
    // Leaving without saving does not empty the table: a later call with save_file set can still
    // write it until a new one starts.
    if (!save_file) return;
    const std::filesystem::path path = getPath();
    if (const auto failure = table_.save(path)) {
        engine::Log::error("The data log was not saved: " + *failure);
        show_message(not_saved);
        // Returns before the viewer is opened, which could otherwise show an older CSV still lying
        // at this path.
        return;
    }
    engine::Log::info("The data log was saved as " + path.string());
    // The file is already complete here, so a failure to open it only brings a message.
    if (!open_with_system(path.string())) show_message(not_opened);
}

// The name is fixed, so each successful save replaces the CSV of the one before.
std::filesystem::path DataLogging::getPath() { return engine::Paths::persistent_data() / "Saved_data.csv"; }

void DataLogging::Set_Interval(const std::string& text) {
    try {
        // parse throws before the assignment, which is what leaves the old interval in place. Zero
        // or a negative number gives a row every frame.
        interval = static_cast<float>(InvariantNumber::parse(text));
    } catch (const std::exception&) {
        // Not a number: the interval stays.
    }
}

void DataLogging::Set_Text_Data_On_Graph(int child, const std::string& title, const std::string& yAxis,
                                         const std::string& xAxis, int yAxisMax, int yAxisMin, int numTicks) {
    engine::Log::info(title);
    engine::SceneObject* object = chart_object(child);
    engine::ui::LineChart* chart = chart_at(child);
    if (!object || !chart) return;
    chart->set_y_axis({yAxis, static_cast<float>(yAxisMin), static_cast<float>(yAxisMax), numTicks, false});
    // The axis is copied, given its title and put back, so its other settings stay as they were.
    engine::ui::ChartAxis x = chart->x_axis();
    x.title = xAxis;
    chart->set_x_axis(x);
    chart->set_title(title + " (port" + Manager::Return_Port_Value_Data_logging(child) + ")");
    object->set_active(true);
    auto& series = chart->series();
    // The title doubles as the mark of the reading kind, so it must match the text in
    // data_log_graph_set_up exactly; otherwise a colour chart would show one line and not three.
    const bool colour = title == "Color Sensor";
    // Series beyond those in use are hidden: with six, a colour chart hides 3 to 5 and the others
    // hide 1 to 5.
    for (std::size_t k = 0; k < series.size(); ++k) series[k].visible = k < (colour ? 3u : 1u);
    if (colour) {
        // Dark enough for the legend's words on a light chart.
        const Color colours[3] = {Color::rgba8(198, 40, 40), Color::rgba8(46, 125, 50), Color::rgba8(21, 101, 192)};
        const char* names[3] = {"Red", "Green", "Blue"};
        for (std::size_t k = 0; k < 3 && k < series.size(); ++k) {
            series[k].name = names[k];
            series[k].line_color = series[k].point_color = colours[k];
        }
    } else if (!series.empty()) {
        series[0].name = title;
    }
    // Comes last because the legend copies the names and colours set above.
    show_legend(*object, *chart, colour ? 3 : 1);
}
