#include "app/editor/DataLogPanel.h"

#include <memory>
#include <string>

#include "app/EscapeCloses.h"
#include "app/ShellUi.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/UI_Functions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Toggle.h"
#include "sim/DataLogging.h"
#include "sim/DeviceLogDownload.h"

using namespace shell_ui;
using engine::SceneObject;
using engine::ui::Color;

namespace {

constexpr Color chart_background = Color::rgba8(248, 250, 252);
// Dark enough for the legend's words on the chart's background.
constexpr Color series_colours[6] = {Color::rgba8(21, 101, 192), Color::rgba8(46, 125, 50), Color::rgba8(198, 40, 40),
                                     Color::rgba8(142, 36, 170), Color::rgba8(0, 105, 92), Color::rgba8(183, 28, 28)};
constexpr engine::Vec2 chart_size{290, 240};

// A chart with six series and three legend entries; hidden until a reading kind sets it up.
void chart(SceneObject& parent, int index) {
    SceneObject& object = box("Chart" + std::to_string(index), parent, {0, 0}, chart_size, Color::clear());
    auto& line_chart = object.add_component<engine::ui::LineChart>();
    line_chart.set_color(chart_background);
    engine::ui::ChartAxis x = line_chart.x_axis();
    x.tick_count = 5;
    line_chart.set_x_axis(x);
    for (const Color& colour : series_colours) line_chart.add_series("", colour, colour);
    // A row on the line of the y axis title, right-aligned, each entry as wide as its words.
    SceneObject& legend = box("Legend", object, {chart_size.x - 184, 21}, {180, 16}, Color::clear());
    auto& row = legend.add_component<engine::ui::HorizontalLayoutGroup>();
    row.set_child_alignment(engine::ui::TextAnchor::MiddleRight);
    row.set_spacing(8);
    row.set_child_control_width(true);
    row.set_child_force_expand_width(false);
    for (int k = 0; k < 3; ++k)
        plain_label("Entry" + std::to_string(k), legend, {0, 0}, {60, 16}, 12, Palette::text, engine::ui::TextAnchor::MiddleRight);
    object.set_active(false);
}

// The record switch, drawn as a switch: an empty ring while off, a red dot in it while it records.
engine::ui::Toggle& record_switch(SceneObject& parent) {
    SceneObject& object = box("Record", parent, {20, 60}, {200, 56}, Palette::quiet_button);
    plain_label("Ring", object, {10, 0}, {40, 56}, 34, Palette::light_text).set_text("\u25CB");
    auto& mark = plain_label("Mark", object, {10, 0}, {40, 56}, 22, Palette::light_text);
    mark.set_text("\u25CF");
    label("Label", object, "Record", {56, 0}, {136, 56}, 24, Palette::light_text, engine::ui::TextAnchor::MiddleLeft);
    auto& toggle = object.add_component<engine::ui::Toggle>();
    toggle.set_target_graphic(object.get_component<engine::ui::Image>());
    toggle.set_graphic(&mark);
    toggle.set_is_on_without_notify(false);
    return toggle;
}

// Says what to do while no chart shows: the charts appear once a sensor's readings come in.
class EmptyLogHint : public engine::Component {
public:
    engine::Ref<SceneObject> charts;
    engine::Ref<engine::ui::Text> words;

    void on_frame() override {
        if (!charts || !words) return;
        bool any = false;
        for (const SceneObject* chart : charts->children()) any = any || chart->active_self();
        words->set_enabled(!any);
    }
};

engine::ui::InputField& interval_field(SceneObject& parent) {
    label("Interval_Label", parent, "Interval (s)", {236, 60}, {150, 56}, 22, Palette::text, engine::ui::TextAnchor::MiddleRight);
    SceneObject& field = box("Interval", parent, {394, 64}, {110, 48}, Palette::slot);
    auto& text = plain_label("Text", field, {8, 0}, {94, 48}, 22, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    auto& input = field.add_component<engine::ui::InputField>();
    input.set_text_component(&text);
    input.set_target_graphic(field.get_component<engine::ui::Image>());
    input.set_content_type(engine::ui::ContentType::DecimalNumber);
    return input;
}

// The download's progress card, over the data-log panel.
DeviceLogDownload& download_card(SceneObject& layer) {
    SceneObject& shade = fill("Device_Log_Panel", layer, Palette::shade);
    SceneObject& card = box("Card", shade, {440, 250}, {400, 220}, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    label("Title", card, "Downloading the controller's log", {10, 10}, {380, 60}, 24);
    auto& percentage = plain_label("Percentage", card, {0, 70}, {400, 60}, 36);
    auto& close = button("Close", card, "Close", {120, 146}, {160, 60}, [&shade] { shade.set_active(false); },
                         Palette::quiet_button);
    auto& download = SceneObject::create("DataLoggerExport").add_component<DeviceLogDownload>();
    download.Percentage_Txt = &percentage;
    download.Close_Btn = &close;
    shade.set_active(false);
    return download;
}

}  // namespace

void build_data_log_panel(SceneObject& program_area, Panel_Animation& panels) {
    // Above the editor, below the shared panels, so messages show over it.
    SceneObject& layer = canvas("Data_Log_Canvas", Layer::panels);
    SceneObject& shade = fill("Data_Log_Panel", layer, Palette::shade);
    SceneObject& card = box("Card", shade, {20, 40}, {1240, 650}, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    label("Title", card, "Data logging", {0, 8}, {1240, 44}, 30);

    auto& logging = SceneObject::create("DataLogging").add_component<DataLogging>();
    logging.Live_Readings_Content = panels.slots_readings;
    logging.interval = 0.1f;

    SceneObject& charts = box("Line_Graphs", card, {20, 130}, {1200, 500}, Color::clear());
    auto& grid = charts.add_component<engine::ui::GridLayoutGroup>();
    grid.set_cell_size(chart_size);
    grid.set_spacing({13, 10});
    grid.set_constraint(engine::ui::GridConstraint::FixedColumnCount);
    grid.set_constraint_count(4);
    auto& hint = label("Empty_Hint", card, "Put a sensor on a port, then press Record to log what it reads.", {20, 130},
                       {1200, 500}, 26, Palette::text);
    auto& hint_keeper = card.add_component<EmptyLogHint>();
    hint_keeper.charts = &charts;
    hint_keeper.words = &hint;
    for (int i = 0; i < DataLogging::PORTS; ++i) chart(charts, i);
    if (SceneObject* ui = SceneObject::find("UI_Functions", true))
        if (auto* functions = ui->get_component<UI_Functions>()) functions->line_graph_parent = &charts;

    auto& record = record_switch(card);
    engine::Ref<DataLogging> logger(&logging);
    record.on_value_changed.add([logger](bool on) {
        if (!logger) return;
        if (on) logger->Initialize();
        else logger->Finish(true);
    });
    auto& interval = interval_field(card);
    interval.set_text_without_notify("0.1");
    interval.on_end_edit.add([logger](const std::string& text) {
        if (logger) logger->Set_Interval(text);
    });
    // Saving ends the recording: the switch goes off with it.
    button("Save", card, "Save", {530, 60}, {150, 56}, [logger, &record] {
        record.set_is_on_without_notify(false);
        if (logger) logger->Finish_Save();
    });
    DeviceLogDownload& download = download_card(layer);
    engine::Ref<DeviceLogDownload> downloader(&download);
    SceneObject& progress = *layer.find_child("Device_Log_Panel");
    button("Device_Log", card, "Device log", {700, 60}, {350, 56}, [downloader, &progress] {
        progress.set_active(true);
        if (downloader) downloader->StartDownloading();
    });

    // The charts need live readings: the panel asks for them while it is open, unless the port
    // panel already has them running.
    auto started_readings = std::make_shared<bool>(false);
    auto& close = button("Close", card, "Close", {1070, 60}, {150, 56}, [logger, &record, &shade, started_readings] {
        record.set_is_on_without_notify(false);
        if (logger) logger->Finish_Exit();
        if (*started_readings && Functions::Instance) Functions::Instance->Stop_Simulator_Reading();
        *started_readings = false;
        shade.set_active(false);
    }, Palette::quiet_button);
    shade.add_component<EscapeCloses>().closers = {&close};
    shade.set_active(false);

    // Over the program area's top edge, left of the board's own controls and the zoom buttons: the
    // port panel's header has no room left.
    auto& open = button("Graphs", program_area, "Graphs", {0, 0}, {100, 48}, [&shade, started_readings] {
        shade.set_active(true);
        if (Functions* shared = Functions::Instance; shared && !shared->Simulator_Panel_Open) {
            shared->Start_Simulator_Reading();
            *started_readings = true;
        }
    }, Palette::button, 18);
    pin_top_right(open.object(), {-348, 12});
}
