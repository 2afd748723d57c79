// The robot set-up panels in the editor, as a child uses them: the motor-direction calibration
// with its test runs and the script that follows the saved answer, the compass calibration, the
// colour-sensor block's picker, and which editions offer the panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "UiDriver.h"
#include "app/editor/Color_Sensor_Functions.h"
#include "app/editor/MotorCalibrationPanel.h"
#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/MotorCalibration.h"
#include "foundation/state/SimulatorColours.h"
#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"
#include "link/Compass_Calibration.h"

namespace {

using testing_support::EditorBoard;
using testing_support::EditorGestures;

// The Bluetooth link as far as these panels reach it: what they ask of it, in order.
class RecordingBluetooth final : public Bluetooth_Manager {
public:
    // Hex commands and plain words for the other requests share one list in call order, so a test
    // can compare the whole conversation at once and also notice a command too many.
    std::vector<std::string> sent;
    // Takes the place of the shared Instance, so that code going through it reaches this recorder.
    void on_startup() override { Instance = this; }
    void Send_hex_Via_BT(const std::string& hex) override { sent.push_back(hex); }
    // Only the request is noted; the image is left alone, so no colour ever arrives through this
    // fake.
    void Get_ColourSensor_RGB(bool, engine::ui::Image*) override { sent.push_back("colour request"); }
    void CloseConnection() override {}
    void Send_Configuration() override {}
    void Stop_Live_Readings() override {}
    void Stop_Live_Readings_No_Clear() override {}
    void Start_Live_Readings() override {}
    void Receive_Auto_Configuration() override {}
    void Calibrate_IR_Sensors(engine::SceneObject&) override {}
    void Calibrate_Magnetometer_Sensors() override { sent.push_back("calibrate compass"); }
    void Set_Global_Port_Calibrated(engine::SceneObject&) override {}
    void Stop_Sending() override {}
    void Receive_Program() override {}
    void Play_Sarvento_Program() override {}
    void Stop_Sarvento_Program() override {}
};

// Picks out the lines that begin with "MOTOR: ", in script order. A last line without a newline
// still counts, and an empty script gives an empty list.
std::vector<std::string> motor_lines(const std::string& script) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < script.size()) {
        const std::size_t end = script.find('\n', start);
        const std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.rfind("MOTOR: ", 0) == 0) lines.push_back(line);
        // Without this break the next start would be npos + 1, which wraps to 0, and the loop
        // would begin the script again for ever.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

const char* motor_panel = "Editor_Panels/Motor_Calibration_Panel";

class RobotSetupPanels : public ::testing::Test {
protected:
    void open(EditorBoard board) {
        editor = std::make_unique<EditorGestures>(harness, board);
    }
    // Call it after open(), because it uses Functions::Instance. The frame lets the new component
    // start up before the link is reported as connected. The scene object owns the component; the
    // reference is only for reading what was sent.
    RecordingBluetooth& connect_bluetooth() {
        auto& bluetooth = engine::SceneObject::create("Bluetooth").add_component<RecordingBluetooth>();
        harness.frames(1);
        Functions::Instance->isConnected_BT(true);
        return bluetooth;
    }
    // Goes the way a child goes, through the toolbar and the settings. The frames after each click
    // let the interface react before the next object is looked for.
    void open_from_settings(const std::string& opener) {
        ui().click("Editor_Canvas/Toolbar/Settings");
        harness.frames(2);
        ui().click("Editor_Panels/Settings_Panel/Robot_Setup/" + opener);
        harness.frames(2);
    }
    MotorCalibrationPanel& motors() { return *harness.require(motor_panel).get_component<MotorCalibrationPanel>(); }
    // Rows count from 1 while the stored answers count from 0: row 1 shows element 0 and row 4
    // shows element 3.
    engine::ui::Dropdown& choice(int row) {
        return *harness.require(std::string(motor_panel) + "/Card/Choice" + std::to_string(row)).get_component<engine::ui::Dropdown>();
    }
    testing_support::UiDriver& ui() { return editor->pointer(); }

    // These colours are static and outlive the scene, so a robot or a palette set by one test
    // would otherwise change what the picker offers in the next.
    void TearDown() override {
        SimulatorColours::robot_active = false;
        SimulatorColours::RobotColours.clear();
        SimulatorColours::MapColours.clear();
    }

    testing_support::EngineHarness harness;
    // Declared after the harness it is built on, so it is destroyed first.
    std::unique_ptr<EditorGestures> editor;
};

TEST_F(RobotSetupPanels, TheSavedForwardAnswerTurnsTheDriveMotorsInTheScript) {
    open(EditorBoard::Veka);
    // A forward block drives two motors, so it gives two MOTOR lines, and they turn in opposite
    // senses.
    editor->drop_new("MoveForward-Block", EditorGestures::slot_of(editor->start(), SlotType::TYPE_10));
    editor->settle();
    const std::vector<std::string> before = motor_lines(editor->send_file());
    ASSERT_EQ(before.size(), 2u) << editor->send_file();
    // The commas matter: CLOCKWISE is also the tail of ANTICLOCKWISE, and only the comma in front
    // keeps the search from matching both.
    EXPECT_NE(before[0].find(",CLOCKWISE,"), std::string::npos) << before[0];
    EXPECT_NE(before[1].find(",ANTICLOCKWISE,"), std::string::npos) << before[1];

    open_from_settings("Motor_Directions");
    ASSERT_TRUE(harness.require(motor_panel).active_in_hierarchy());
    // Nothing is connected: the panel says so, and the tests still run their second.
    EXPECT_TRUE(harness.require(std::string(motor_panel) + "/Card/Not_Connected").active_in_hierarchy());
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(choice(row).value(), 0) << "nothing stored yet";
    choice(1).set_value(2);  // "It went backward"
    ui().click(std::string(motor_panel) + "/Card/Save");
    harness.frames(2);
    EXPECT_FALSE(harness.require(motor_panel).active_in_hierarchy());
    // Only row 1 was answered, so its 2 stands first and the untouched rows are stored as 0.
    EXPECT_EQ(MotorCalibration::Stored(), (std::array<int, 4>{2, 0, 0, 0}));

    const std::vector<std::string> after = motor_lines(editor->send_file());
    ASSERT_EQ(after.size(), 2u);
    // One stored answer swaps both lines: the first goes from clockwise to anticlockwise and the
    // second the other way round.
    EXPECT_NE(after[0].find(",ANTICLOCKWISE,"), std::string::npos) << after[0];
    EXPECT_NE(after[1].find(",CLOCKWISE,"), std::string::npos) << after[1];
}

TEST_F(RobotSetupPanels, ClosingWithoutSaveKeepsTheStoredAnswers) {
    // Stored before the editor opens, with four different values, so that a mix-up of rows would
    // show: row 1 must read 3 and row 4 must read 2.
    MotorCalibration::Store({3, 1, 0, 2});
    open(EditorBoard::Veka);
    open_from_settings("Motor_Directions");
    EXPECT_EQ(choice(1).value(), 3);
    EXPECT_EQ(choice(4).value(), 2);
    // A change that is never saved. It must reach neither the stored answers nor the next opening
    // of the panel.
    choice(1).set_value(4);
    ui().click(std::string(motor_panel) + "/Card/Close");
    harness.frames(2);
    EXPECT_EQ(MotorCalibration::Stored(), (std::array<int, 4>{3, 1, 0, 2}));
    // Activating the panel again must reload the rows: row 1 was left at 4 and has to come back as
    // 3.
    harness.require(motor_panel).set_active(true);
    harness.frames(1);
    EXPECT_EQ(choice(1).value(), 3) << "the next opening shows what is stored";
}

// One test run: the option chosen in the pair list, the name of the test button on the card, and
// the hex digits expected after 4C while the keys are down.
struct TestRunCase {
    const char* label;
    EditorBoard board;
    int pair;  // option of the pair list: 0 A-B, 1 A-C, 2 B-C
    const char* test;
    const char* pressed;
};

class MotorTestRun : public RobotSetupPanels, public ::testing::WithParamInterface<TestRunCase> {};

TEST_P(MotorTestRun, PressesBothKeysForASecondThenReleasesThem) {
    const TestRunCase& c = GetParam();
    open(c.board);
    RecordingBluetooth& bluetooth = connect_bluetooth();
    open_from_settings("Motor_Directions");
    EXPECT_FALSE(harness.require(std::string(motor_panel) + "/Card/Not_Connected").active_in_hierarchy());
    // The pair is chosen before the click, because the command goes out within the next frame.
    motors().portsDropdown->set_value(c.pair);
    ui().click(std::string(motor_panel) + "/Card/" + c.test);
    harness.frames(1);
    EXPECT_EQ(bluetooth.sent, std::vector<std::string>{std::string("4C") + c.pressed});
    // The first test's button is looked at whichever test was clicked, so the Test2 to Test4 cases
    // also show that a run locks the other buttons.
    EXPECT_FALSE(motors().calibration1stButton->interactable()) << "one run at a time";
    // At half a second the keys are still down and nothing new is sent. The next 0.6 s brings the
    // total past 1.1 s, beyond the one-second run, and the release 4C0000 must have followed.
    harness.step(0.5);
    EXPECT_EQ(bluetooth.sent.size(), 1u);
    harness.step(0.6);
    EXPECT_EQ(bluetooth.sent, (std::vector<std::string>{std::string("4C") + c.pressed, "4C0000"}));
    EXPECT_TRUE(motors().calibration1stButton->interactable());
}

// Each value has two bits set, one for each key: 0x0011 is 0x0001 with 0x0010, and 0x000C is
// 0x0004 with 0x0008. The button picks the direction and the pair picks the motors, so Test3 and
// Test4 press different keys for the same pair B-C.
INSTANTIATE_TEST_SUITE_P(
    DirectionsAndBoards, MotorTestRun,
    ::testing::Values(TestRunCase{"VekaForwardAB", EditorBoard::Veka, 0, "Test1", "0011"},
                      TestRunCase{"VekaBackwardAC", EditorBoard::Veka, 1, "Test2", "000C"},
                      TestRunCase{"SarventoRightBC", EditorBoard::Sarvento, 2, "Test3", "0030"},
                      TestRunCase{"VekaLeftBC", EditorBoard::Veka, 2, "Test4", "0006"},
                      // One pair only: the pair text is not looked at.
                      TestRunCase{"DorvForwardIgnoresPair", EditorBoard::Dorv, 2, "Test1", "0009"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RobotSetupPanels, AnEmptyPairListPressesTheFirstKeyOnly) {
    open(EditorBoard::Veka);
    RecordingBluetooth& bluetooth = connect_bluetooth();
    open_from_settings("Motor_Directions");
    // With no options there is no pair text to go by. The same button that sends 0011 for A-B then
    // sends 0001, one key alone, and the release still follows after the second.
    motors().portsDropdown->clear_options();
    ui().click(std::string(motor_panel) + "/Card/Test1");
    harness.step(1.1);
    EXPECT_EQ(bluetooth.sent, (std::vector<std::string>{"4C0001", "4C0000"}));
}

TEST_F(RobotSetupPanels, ClosingThePanelDuringARunReleasesTheKeys) {
    open(EditorBoard::Veka);
    RecordingBluetooth& bluetooth = connect_bluetooth();
    open_from_settings("Motor_Directions");
    ui().click(std::string(motor_panel) + "/Card/Test1");
    harness.step(0.3);
    // Closed 0.3 s into the run, the panel has to release the keys at once; otherwise the motors
    // would keep turning with no panel left to stop them.
    ui().click(std::string(motor_panel) + "/Card/Close");
    harness.frames(1);
    EXPECT_EQ(bluetooth.sent, (std::vector<std::string>{"4C0011", "4C0000"}));
    // This passes the moment when the run would have ended by itself. The count stays at two, so
    // closing also ended the run and no second release is sent.
    harness.step(1.0);
    EXPECT_EQ(bluetooth.sent.size(), 2u);
}

TEST_F(RobotSetupPanels, CompassCalibrationStartsOnTheLinkAndBrakesOverBluetooth) {
    open(EditorBoard::Veka);
    RecordingBluetooth& bluetooth = connect_bluetooth();
    open_from_settings("Compass");
    auto& panel = harness.require("Editor_Panels/Compass_Calibration_Panel");
    // Whether this panel is open is read from its animator's "Open" flag, not from the object's
    // active state as with the motor panel.
    EXPECT_TRUE(panel.get_component<engine::ui::PanelAnimator>()->get_bool("Open"));
    harness.step(0.5);
    ui().click("Editor_Panels/Compass_Calibration_Panel/Start");
    harness.frames(1);
    // Start does two things: it closes the panel and asks the link for the calibration.
    EXPECT_FALSE(panel.get_component<engine::ui::PanelAnimator>()->get_bool("Open"));
    EXPECT_EQ(bluetooth.sent, std::vector<std::string>{"calibrate compass"});
    // The calibration reply: both drive motors brake, also on this link.
    Compass_Calibration::instance->Stop_Movement();
    // The two brake commands differ only in their second byte, 00 and 01, one for each drive
    // motor. The list still begins with the earlier request, so the order is checked too.
    EXPECT_EQ(bluetooth.sent, (std::vector<std::string>{"calibrate compass", "040030000000", "040130000000"}));
    // Turned by hand: nothing to brake.
    Compass_Calibration::instance->Motors_Configuration->set_value(1);
    Compass_Calibration::instance->Stop_Movement();
    // Three is the request and the two brakes from before; the second Stop_Movement added nothing.
    EXPECT_EQ(bluetooth.sent.size(), 3u);
}

class ColourPicker : public RobotSetupPanels {
protected:
    // Drops the block at a free point of the canvas, not into a slot under Start. It also checks
    // that the block's own record points to this picker, the link by which a chosen colour can
    // reach the block.
    Color_Sensor_Functions& drop_colour_block() {
        engine::SceneObject& block = editor->drop_new_at("ColorSensor-Block", {600, 400});
        editor->settle();
        auto* picker = block.get_component<Color_Sensor_Functions>();
        EXPECT_NE(picker, nullptr);
        EXPECT_EQ(block.get_component<Arduino_Element>()->color_sensor_script.get(), picker);
        return *picker;
    }
    // Reads only the active options, in child order. The test that goes from two colours to one
    // depends on this: an option left over from the longer list must be hidden to stay out of the
    // result.
    std::vector<engine::ui::Color> offered(const Color_Sensor_Functions& picker) {
        std::vector<engine::ui::Color> colours;
        for (engine::SceneObject* option : picker.OrBiSaOptions->children())
            if (option->active_self()) colours.push_back(option->get_component<engine::ui::Image>()->color());
        return colours;
    }
    // The pointer presses an option: it becomes the selected object, as a click makes it.
    void choose(Color_Sensor_Functions& picker, std::size_t i) {
        // The index counts the children, hidden ones included, unlike the list from offered(). The
        // two agree as long as the active options come first.
        engine::SceneObject& option = picker.OrBiSaOptions->child(i);
        // Selection comes before the press, as with a real click. The picker closes when something
        // elsewhere is selected, so the selection has to be on the option when the frame runs.
        engine::ui::EventSystem::current().set_selected_object(&option);
        option.get_component<engine::ui::Button>()->press();
        harness.frames(1);
    }
};

TEST_F(ColourPicker, WithoutASimulatorRobotOffersWhite) {
    open(EditorBoard::Veka);
    Color_Sensor_Functions& picker = drop_colour_block();
    picker.Toggle_SetFrom_Panel();
    EXPECT_TRUE(picker.SetFrom_Panel->active_self());
    // With no robot active the picker still offers one choice, a single white option, and not an
    // empty panel.
    EXPECT_EQ(offered(picker), std::vector<engine::ui::Color>{engine::ui::Color::white()});
}

TEST_F(ColourPicker, OffersTheRobotsColoursElseTheMapsAndStoresTheChoiceInTheBlock) {
    open(EditorBoard::Veka);
    Color_Sensor_Functions& picker = drop_colour_block();
    // The robot is active but its own colour list is empty, which is the case that falls back to
    // the map's two colours.
    SimulatorColours::robot_active = true;
    SimulatorColours::MapColours = {engine::ui::Color::rgba8(0, 0, 255), engine::ui::Color::rgba8(0, 255, 0)};
    picker.Toggle_SetFrom_Panel();
    EXPECT_EQ(offered(picker), SimulatorColours::MapColours) << "a robot without colours offers the map's";
    // Closes the picker, so that the next toggle opens it afresh and fills the options again from
    // the new robot colours.
    picker.Toggle_SetFrom_Panel();
    SimulatorColours::RobotColours = {engine::ui::Color::rgba8(255, 0, 0)};
    picker.Toggle_SetFrom_Panel();
    // The robot's single red now wins over the two map colours, which are still set.
    EXPECT_EQ(offered(picker), SimulatorColours::RobotColours);
    choose(picker, 0);
    // One choice has three effects: the picker closes, the swatch takes the colour, and the block
    // stores the channels as decimal text, "255" for red and "0" for green.
    EXPECT_FALSE(picker.showSetFromPanel);
    EXPECT_EQ(picker.myImage->color(), engine::ui::Color::rgba8(255, 0, 0));
    const Arduino_Element& block = *picker.get_component<Arduino_Element>();
    EXPECT_EQ(block.ColorSensorRedValue(), "255");
    EXPECT_EQ(block.ColorSensorGreenValue(), "0");
}

TEST_F(ColourPicker, ASelectionElsewhereClosesIt) {
    open(EditorBoard::Veka);
    Color_Sensor_Functions& picker = drop_colour_block();
    picker.Toggle_SetFrom_Panel();
    // The canvas stands for any object outside the picker. The change of selection is noticed in
    // the following frame, so one has to run before the checks.
    engine::ui::EventSystem::current().set_selected_object(&editor->canvas());
    harness.frames(1);
    EXPECT_FALSE(picker.showSetFromPanel);
    EXPECT_FALSE(picker.SetFrom_Panel->active_self());
}

TEST_F(ColourPicker, ReadingWithoutALinkLeavesAWhiteSwatch) {
    open(EditorBoard::Veka);
    Color_Sensor_Functions& picker = drop_colour_block();
    // The swatch first gets a colour that is not white, so that the white found afterwards can
    // only come from the attempt to read.
    picker.myImage->set_color(engine::ui::Color::rgba8(10, 20, 30));
    picker.Get_ColourSensor_RGB();
    EXPECT_EQ(picker.myImage->color(), engine::ui::Color::white());
}

TEST_F(ColourPicker, ReadingOverBluetoothAsksTheBoard) {
    open(EditorBoard::Veka);
    RecordingBluetooth& bluetooth = connect_bluetooth();
    Color_Sensor_Functions& picker = drop_colour_block();
    // With the link up the same call must send exactly one request. The swatch is not checked,
    // because the fake returns no colour.
    picker.Get_ColourSensor_RGB();
    EXPECT_EQ(bluetooth.sent, std::vector<std::string>{"colour request"});
}

// A board and whether its settings should show the motor-direction button and the compass button.
struct EditionCase {
    const char* label;
    EditorBoard board;
    bool motors;
    bool compass;
};

class EditionShows : public RobotSetupPanels, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(EditionShows, TheSetUpButtonsOfItsBoard) {
    open(GetParam().board);
    // The markers decide when their objects first show, with the settings.
    ui().click("Editor_Canvas/Toolbar/Settings");
    harness.frames(2);
    const std::string row = "Editor_Panels/Settings_Panel/Robot_Setup/";
    // active_self reads the button's own flag, so the result says what was decided for this button
    // and does not depend on its parents being shown.
    EXPECT_EQ(harness.require(row + "Motor_Directions").active_self(), GetParam().motors);
    EXPECT_EQ(harness.require(row + "Compass").active_self(), GetParam().compass);
}

// The boards cover three outcomes: both buttons, motors without compass on Sarvento, and neither
// on Quillan. The label becomes part of the test's name, so a failure tells which board it was.
INSTANTIATE_TEST_SUITE_P(Editions, EditionShows,
                         ::testing::Values(EditionCase{"Dorv", EditorBoard::Dorv, true, true},
                                           EditionCase{"Kalmo", EditorBoard::Kalmo, true, true},
                                           EditionCase{"Veka", EditorBoard::Veka, true, true},
                                           EditionCase{"Sarvento", EditorBoard::Sarvento, true, false},
                                           EditionCase{"Quillan", EditorBoard::Quillan, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
