// The port panel's readings while the board is connected: a port emptied and a port given
// another component leave nothing of the old sensor in the readings or in the next data log.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LinkScene.h"
#include "foundation/state/Panel_Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "sim/DataLogging.h"
#include "sim/Sensor_Readings.h"

namespace {

using controller_test::LinkScene;
using testing_support::EditorBoard;
using testing_support::FakeController;

class PortPanelReadings : public LinkScene {
protected:
    Sensor_Readings& record(const std::string& label) {
        return *Panel_Animation::Instance->slots_readings->find_child("port" + label)->get_component<Sensor_Readings>();
    }
    void record_log(bool on) {
        harness.require("Data_Log_Canvas/Data_Log_Panel/Card/Record").get_component<engine::ui::Toggle>()->set_is_on(on);
    }
    // Drags the block on a slot off the panel: it goes home.
    void take_off(const std::string& label) {
        editor->pointer().drag(testing_support::EditorGestures::grab_point(slot(label).child(0)), {20, 700});
        harness.step(0.1);
    }
    static std::string read_file(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(PortPanelReadings, AnEmptiedOrChangedPortKeepsNoStaleValueInTheReadingsOrTheLog) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    drag_to_slot("Ultrasonic-Block@Simulator", "3");
    drag_to_slot("SimpleTouch-Block@Simulator", "4");
    fake.answers.port_values[4] = {0x2C, 0x01};  // 300 cm
    fake.answers.port_values[6] = {0x01};        // pressed
    ASSERT_TRUE(step_until([this] { return record("3").Ultrasonic_Value == 300 && record("4").Touch_Value == 1; }, 5));

    take_off("4");
    take_off("3");
    drag_to_slot("Led-Block@Simulator", "3");
    ASSERT_EQ(port_panel::component_in(slot("4")), SimulatorBlock_ID::Empty);
    ASSERT_EQ(port_panel::component_in(slot("3")), SimulatorBlock_ID::Led);
    EXPECT_EQ(record("4").id, -1);
    EXPECT_EQ(record("4").Touch_Value, 0);
    EXPECT_EQ(record("3").id, -1);
    EXPECT_EQ(record("3").Ultrasonic_Value, 0);
    // The board's next replies follow the new configuration; the values stay gone meanwhile.
    const std::size_t polls = fake.count(0x3C);
    ASSERT_TRUE(step_until([&] { return fake.count(0x3C) > polls + 3; }, 5));
    EXPECT_EQ(record("3").Ultrasonic_Value, 0);
    EXPECT_EQ(record("4").id, -1);

    harness.require("Drop_Panel/Viewport/Graphs").get_component<engine::ui::Button>()->press();
    harness.frames(1);
    record_log(true);
    ASSERT_TRUE(step_until([] { return DataLogging::instance->rows_logged() >= 3; }, 3));
    record_log(false);
    harness.frames(2);
    const std::string csv = read_file(DataLogging::getPath());
    EXPECT_EQ(csv.find("300"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("Ultrasonic"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("Touch"), std::string::npos) << csv;
}

}  // namespace
