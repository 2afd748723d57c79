#pragma once
// The editor scene of a board with its data-log panel, for the data-log tests: components placed
// on port slots as a drop leaves them, the reading rows set as the link's decoder fills them, the
// panel's controls, charts and message, and a fake xdg-open on PATH.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EditorGestures.h"
#include "FakeTools.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sim/DataLogging.h"
#include "sim/Sensor_Readings.h"
#include "sim/Simulator_Buttons.h"

namespace data_log_test {

using engine::SceneObject;

class DataLogScene : public ::testing::Test {
protected:
    void open(testing_support::EditorBoard board = testing_support::EditorBoard::Veka) {
        editor = std::make_unique<testing_support::EditorGestures>(harness, board);
        tools = std::make_unique<testing_support::FakeTools>(harness.root_folder() / "tools");
        press("Drop_Panel/Viewport/Graphs");
    }

    // A component on the slot of that port label, as a drop leaves it.
    void place(const std::string& label, SimulatorBlock_ID kind) {
        SceneObject* slot = port_panel::slot_named(*Panel_Animation::Instance->slots, label);
        ASSERT_TRUE(slot) << "no slot " << label;
        auto& block = SceneObject::create("Component", slot);
        block.add_component<SimulatorBlock_DragHandler>().blockID = kind;
        block.set_sibling_index(0);
        // As after a drop: the configuration the link sends holds it.
        Simulator_Buttons::Instance->Set_Slots_Components();
    }

    // Four sensors to log: colour on A, compass on 1, ultrasonic on 3, touch on 4, their reading
    // rows marked with the kinds the board reports for them.
    void place_four_sensors() {
        place("A", SimulatorBlock_ID::ColorSensor);
        place("1", SimulatorBlock_ID::Compass);
        place("3", SimulatorBlock_ID::Ultrasonic);
        place("4", SimulatorBlock_ID::SimpleTouchSensor);
        reading(0).id = 5;
        reading(3).id = 6;
        reading(5).id = 4;
        reading(6).id = 3;
    }

    // The reading row of a slot index (A, B, C, 1, 2, 3, 4).
    Sensor_Readings& reading(std::size_t slot_index) {
        return *Panel_Animation::Instance->slots_readings->child(slot_index).get_component<Sensor_Readings>();
    }

    SceneObject& find(const std::string& path) const { return harness.require(path); }
    void press(const std::string& path) {
        auto* control = find(path).get_component<engine::ui::Button>();
        ASSERT_TRUE(control) << path << " is no button";
        control->press();
        harness.frames(1);
    }
    void record(bool on) {
        find("Data_Log_Canvas/Data_Log_Panel/Card/Record").get_component<engine::ui::Toggle>()->set_is_on(on);
    }
    void type_interval(const std::string& text) {
        auto* field = find("Data_Log_Canvas/Data_Log_Panel/Card/Interval").get_component<engine::ui::InputField>();
        field->set_text(text);
        field->on_end_edit.invoke(field->text());
    }
    engine::ui::LineChart& chart(int index) const {
        return *find("Data_Log_Canvas/Data_Log_Panel/Card/Line_Graphs").child(static_cast<std::size_t>(index)).get_component<engine::ui::LineChart>();
    }
    bool chart_shown(int index) const { return chart(index).object().active_self(); }
    std::string message() const {
        const auto* panel = Panel_Animation::Instance->error_message_Panel.get();
        const auto* text = panel ? panel->object().child(1).get_component<engine::ui::Text>() : nullptr;
        return text ? text->text() : "";
    }
    DataLogging& logging() const { return *DataLogging::instance; }

    // Steps frames until the data log holds that many rows, at most limit seconds of virtual time.
    bool step_until_rows(std::size_t rows, double limit) {
        return harness.step_until([&] { return logging().rows_logged() >= rows; }, limit);
    }

    // What the fake xdg-open was started with, once it has recorded count calls (it runs as its
    // own process), or what it has after a deadline of 20 s.
    std::vector<std::string> opened(std::size_t count = 1) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (tools->opened().size() < count && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return tools->opened();
    }

    static std::string read_file(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_support::EngineHarness harness;
    std::unique_ptr<testing_support::EditorGestures> editor;
    std::unique_ptr<testing_support::FakeTools> tools;
};

}  // namespace data_log_test
