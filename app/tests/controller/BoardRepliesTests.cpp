// What the board measures and reports, from the editor's own controls to what the child sees and
// what is regenerated: the ports read from the board, an IR calibration in and out of range, a
// colour read into the colour-sensor block, a compass calibration stored and given back.
#include <gtest/gtest.h>

#include <cmath>

#include "LinkScene.h"
#include "app/editor/Color_Sensor_Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "codegen/Program.h"
#include "editor/Arduino_Element.h"
#include "editor/Drop_Slot.h"
#include "editor/SlotType.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using controller_test::LinkScene;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeController;
using Bytes = std::vector<std::uint8_t>;

// Drives the board panel against a fake controller: a test sets the fake's answers first, triggers
// the action, then steps until the fake has counted the command and the editor has taken in the
// reply. The helpers look up slots by their label at each call, so they show the panel as it is at
// that moment. The compass settings outlive a scene, so they are deleted before each test;
// otherwise a stored calibration could satisfy a later wait.
class BoardReplies : public LinkScene {
protected:
    void SetUp() override {
        for (const char* key : Manager::COMPASS_KEYS) engine::Settings::delete_key(key);
    }
    SimulatorBlock_ID component(const std::string& label) const { return port_panel::component_in(slot(label)); }
    Drop_Slot& drop(const std::string& label) const { return *slot(label).get_component<Drop_Slot>(); }
    engine::SceneObject& calibrate(const std::string& label) const { return *slot(label).find_child("Calibrate"); }
    // The number is the text of the slider's fourth child, so this depends on the order of the
    // children. The drop must have an IR slider, as no pointer is checked here.
    std::string number(const std::string& label) const {
        engine::ui::Slider* slider = drop(label).IR_Object_Slider.get();
        return slider->object().child(3).get_component<engine::ui::Text>()->text();
    }
    bool busy() const { return Inventory::Instance->Loading_Live_Readings->active_self(); }
};

// The LED is placed by hand before the ports are read, so that the test can show that the board's
// report replaces the panel and is not merged into it.
TEST_F(BoardReplies, ReadPortsPlacesWhatTheBoardReportsAndConfiguresIt) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    drag_to_slot("Led-Block@Simulator", "4");
    // Has to be set before the click, because the fake answers from it as soon as the ports are
    // read.
    fake.answers.auto_configuration = {0x09, 0x00, 0x02, 0x1A, 0xFD, 0x00, 0xFE, 0x00, 0x08, 0x00, 0xFD, 0x00, 0xFD, 0x00};
    click("Open_Live_Tools");
    click("Read_Ports");
    // The count shows that the board was asked, the component that the reply has reached the
    // panel; the second can come some frames after the first.
    ASSERT_TRUE(step_until([this] { return fake.count(0x3D) == 1 && component("A") == SimulatorBlock_ID::Motor; }, 3));
    EXPECT_EQ(component("B"), SimulatorBlock_ID::IRLine);
    EXPECT_EQ(drop("B").IR_Line_Value, "1A");
    EXPECT_EQ(component("C"), SimulatorBlock_ID::Empty);
    // The user's LED on port 4 went with the emptied panel: the board reported nothing there.
    EXPECT_EQ(component("4"), SimulatorBlock_ID::Empty);
    // The board gets the panel's new set-up, with the line threshold it reported.
    ASSERT_TRUE(step_until([this] { return fake.configuration().size() == 14 && fake.configuration()[0] == 0x09; }, 3));
    EXPECT_EQ(fake.configuration()[2], 0x02);
    // The value that port B shows as "1A" goes back to the board as the same byte, so reading the
    // ports does not reset the line threshold.
    EXPECT_EQ(fake.configuration()[3], 0x1A);
    EXPECT_EQ(fake.configuration()[12], 0xFD);
    EXPECT_TRUE(step_until([this] { return !busy(); }, 2));
}

// One measured value and whether the editor must take it; the label names the test.
struct CalibrationCase {
    const char* label;
    std::uint8_t measured;
    bool accepted;
};

class IrCalibration : public BoardReplies, public ::testing::WithParamInterface<CalibrationCase> {};

// An accepted value has to reach the drop, its number and slider, the block, the board and the
// sketch; a refused one must leave the previous threshold everywhere. Both outcomes run through
// the same steps, and expected holds the value that must stand at the end.
TEST_P(IrCalibration, TheCalibrateControlSetsTheThresholdOrShowsTheFailure) {
    const CalibrationCase& c = GetParam();
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    drag_to_slot("IRObject-Block@Simulator", "2");
    ASSERT_TRUE(calibrate("2").active_in_hierarchy());
    // Waits until the live readings are running, so that the calibration has to interrupt them and
    // let them go on afterwards.
    ASSERT_TRUE(step_until([this] { return fake.count(0x3C) > 2; }, 3));
    // The program waits for the sensor on port 2.
    engine::SceneObject& wait = editor->drop_new("WaitUntil-Block", EditorGestures::slot_of(editor->start(), SlotType::TYPE_10));
    editor->settle();
    engine::SceneObject& block = editor->drop_new("IRObject-Block", EditorGestures::slot_of(wait, SlotType::TYPE_20));
    editor->settle();
    Arduino_Element& element = *block.get_component<Arduino_Element>();
    // The block is set to the port that is calibrated, which is how the new threshold concerns it
    // too.
    element.IRObjectPort("2");
    // Kept for the refused cases. The drop and the block are remembered separately, since their
    // thresholds need not be equal beforehand.
    const std::string before = drop("2").IR_Object_Value;
    const std::string block_before = element.IRObjectThreshold();

    fake.answers.ir_calibration = c.measured;
    click(&calibrate("2"));
    // The control is off while a measurement runs, so a second click cannot start another one.
    EXPECT_FALSE(calibrate("2").get_component<engine::ui::Button>()->interactable());
    ASSERT_TRUE(step_until([this] { return fake.count(0x21) == 1 && !Functions::Instance->calibrating; }, 5));
    // Gives the controls two frames to follow the end of the calibration before they are read.
    harness.frames(2);
    EXPECT_TRUE(calibrate("2").get_component<engine::ui::Button>()->interactable());
    EXPECT_EQ(calibrate("2").find_child("Success")->active_self(), c.accepted);
    EXPECT_EQ(calibrate("2").find_child("Failure")->active_self(), !c.accepted);
    const std::string expected = c.accepted ? std::to_string(c.measured) : before;
    EXPECT_EQ(drop("2").IR_Object_Value, expected);
    EXPECT_EQ(number("2"), expected);
    // The slider runs on hundredths of the threshold: 57 stands at 0.57 and 100 at 1.
    EXPECT_NEAR(drop("2").IR_Object_Slider->value(), std::stoi(expected) / 100.0f, 1e-4);
    EXPECT_EQ(element.IRObjectThreshold(), c.accepted ? expected : block_before);
    // The new threshold is sent to the board after the reply, so it is waited for; a refused value
    // is not looked for there.
    if (c.accepted) EXPECT_TRUE(step_until([&] { return fake.ir_threshold(5) == c.measured; }, 2));
    // The program was generated again: the sketch configures the port with the threshold.
    const std::string& sketch = Program::instance->sketch_text();
    const std::size_t at = sketch.find("IR_OBSTACLE,");
    // Without this check a missing text would make at + 12 wrap round to a small number, and some
    // other part of the sketch would be read.
    ASSERT_NE(at, std::string::npos) << sketch;
    // "IR_OBSTACLE," has 12 characters, so the substring starts right behind the comma. stoi skips
    // leading spaces and stops at the first character that is not a digit.
    EXPECT_EQ(std::stoi(sketch.substr(at + 12)), std::stoi(expected)) << sketch.substr(at, 40);
    // The readings go on after the calibration.
    const std::size_t polls = fake.count(0x3C);
    EXPECT_TRUE(step_until([&] { return fake.count(0x3C) > polls + 2; }, 3));
}

// 3 and 100 are the ends of the accepted range, and 2 and 101 are their nearest neighbours outside
// it.
INSTANTIATE_TEST_SUITE_P(InAndOutOfRange, IrCalibration,
                         ::testing::Values(CalibrationCase{"Measured57", 57, true}, CalibrationCase{"Lowest3", 3, true},
                                           CalibrationCase{"Highest100", 100, true}, CalibrationCase{"Below2", 2, false},
                                           CalibrationCase{"Above101", 101, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The editor shows each channel at six times the board's reading: 10, 20 and 40 become 60, 120 and
// 240. The picture's colour and the block's three values must agree on that.
TEST_F(BoardReplies, AColourReadFromTheBoardIsKeptByTheBlockAndInItsProgram) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    engine::SceneObject& block = editor->drop_new_at("ColorSensor-Block", {600, 400});
    editor->settle();
    auto& picker = *block.get_component<Color_Sensor_Functions>();
    fake.answers.colour = {10, 20, 40};
    picker.Get_ColourSensor_RGB();
    ASSERT_TRUE(step_until([this] { return fake.count(0x3F) == 1; }, 2));
    ASSERT_TRUE(step_until([&] { return picker.myImage->color() == engine::ui::Color::rgba8(60, 120, 240); }, 2));
    const Arduino_Element& element = *block.get_component<Arduino_Element>();
    EXPECT_EQ(element.ColorSensorRedValue(), "60");
    EXPECT_EQ(element.ColorSensorGreenValue(), "120");
    EXPECT_EQ(element.ColorSensorBlueValue(), "240");
}

// The calibration's reply is stored in the settings, and the same bytes go back to the board
// later, once a motion sensor is placed.
TEST_F(BoardReplies, ACompassCalibrationIsStoredAndGivenBackWhenAMotionSensorIsConfigured) {
    open(EditorBoard::Veka);
    ASSERT_TRUE(connect_usb(FakeController::veka()));
    Functions::Instance->Calibrate_Magnetometer_Sensors();
    ASSERT_TRUE(step_until([this] { return fake.count(0x55) == 1; }, 3));
    ASSERT_TRUE(step_until([] { return engine::Settings::has_key("Compass_ScaleZ"); }, 1));
    EXPECT_FALSE(Functions::Instance->calibrating_magnetometer);
    EXPECT_EQ(engine::Settings::get_string("Compass_OffsetX"), "1000");
    // The values are kept as text of four characters, so the leading zeros belong to them.
    EXPECT_EQ(engine::Settings::get_string("Compass_ScaleZ"), "0003");

    // The calibration alone sends nothing back, so the one command counted below is caused by
    // placing the sensor.
    EXPECT_EQ(fake.count(0x54), 0u);
    drag_to_slot("MPU6050-Block@Simulator", "3");
    ASSERT_TRUE(step_until([this] { return fake.count(0x54) == 1; }, 3));
    Bytes sent;
    for (const auto& f : fake.received())
        if (f.command == 0x54) sent = f.data;
    // Compared byte for byte with what the fake had reported, so the way through the settings'
    // text and back must lose nothing.
    EXPECT_EQ(sent, fake.answers.compass_offsets);
}

}  // namespace
