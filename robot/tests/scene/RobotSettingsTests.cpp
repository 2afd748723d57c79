// The robot scene's settings panel as main builds it, against the fake robot on a pty: each field
// is read from the robot when the panel opens and written back when the child changes it, and the
// robot's acknowledgement (or its silence) shows on the calibration button. Time moves only on the
// virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RobotOnPty.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeRobot.h"
#include "PtyPair.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "robot/SerialPortManager.h"
#include "robot/UI_ManagerLWX.h"

namespace {

using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeRobot;
using testing_support::PtyPair;

// Each test moves a control, or calls its handler or raises its event, steps the virtual clock so
// the bytes can cross the pty, then reads the outcome on both sides: the fake robot's answers,
// lines and packets, and the panel, Dataset or stored settings. The base class supplies the robot,
// editor and harness; connecting is left to each test, because some need the panel without a robot
// or a fault set first.
class RobotSettings : public ::testing::Test, protected robot_scene_test::RobotOnPty {
protected:
    // The answers are filled in before a test connects, so they are what the robot reports from
    // its first reply. The first test relies on these numbers: 30 steps select the third option
    // and 26 shows the wide turn.
    void SetUp() override {
        robot.answers.name = "Robi";
        robot.answers.steps_movement = 30;
        robot.answers.steps_rotate = 26;
        ui = UI_ManagerLWX::instance;
        ASSERT_NE(ui, nullptr);
    }
    // Dataset is global and outlives the fixture, so an identity or a pending write command left
    // here would be seen by the next test.
    void TearDown() override {
        Dataset::who_am_i_data = {};
        Dataset::WRITE_COMMANDS = write_data_commands_quillan::NONE;
    }
    // The half second after the click gives the panel's question and the robot's reply time to
    // pass before the fields are examined.
    void open_panel() {
        editor->pointer().click("Robot_Controls/Controls/Settings_Button_Robot");
        harness.step(0.5);
    }
    // Searching backwards from position 0 can match only at the start of the line, and the
    // comparison adds 0 or 1. "MS:" therefore counts writes and not the question "MS?".
    std::size_t lines_starting(const std::string& prefix) const {
        std::size_t n = 0;
        for (const std::string& l : robot.lines()) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    // The last write-data packet's device command and rear, front-left and front-right thresholds.
    std::vector<int> last_write() const {
        // Walks from the newest packet back, passing over other letters and invalid packets. More
        // than three content bytes are required because content[3] is read.
        for (auto it = robot.packets().rbegin(); it != robot.packets().rend(); ++it)
            if (it->letter == 'W' && it->valid && it->content.size() > 3)
                return {it->content[0], it->content[1], it->content[2], it->content[3]};
        // With no write received the empty result differs from the four numbers a test expects, so
        // the comparison fails plainly. Indexing the result directly needs a write to have
        // arrived.
        return {};
    }
    int calibration_mark() const {
        // Child 0 is the button's word and children 1 to 3 are its marks: 1 on the click, 2 once
        // acknowledged, 3 on failure. The first active mark wins, and 0 means none is shown.
        const engine::SceneObject& button = ui->Calibrate_Quillan_Color_Sensors->object();
        for (int k = 1; k <= 3; ++k)
            if (button.child(k).active_self()) return k;
        return 0;
    }

    UI_ManagerLWX* ui = nullptr;
};

TEST_F(RobotSettings, EveryFieldIsReadFromTheRobotAndWrittenBackToIt) {
    ASSERT_TRUE(connect());
    EXPECT_EQ(last_write(), (std::vector<int>{0, 50, 50, 50})) << "a connection sends the thresholds";

    open_panel();
    EXPECT_EQ(ui->Nickname_InputField->text(), "Robi");
    EXPECT_EQ(robot.count("MS?"), 1u);
    EXPECT_EQ(ui->ManualStepsDropdown->value(), 2) << "the robot's 30 steps are the third option";
    EXPECT_TRUE(ui->ManualDegreesToggle->is_on()) << "a turn other than 18 shows the wide turn";
    EXPECT_EQ(lines_starting("MS:"), 0u) << "showing the report writes nothing back";
    for (auto* group : {ui->Nickname_CanvasGroup, ui->ChangeDefaultDegreesPanel, ui->ChangeDefaultStepDistancePanel,
                        ui->Calibrate_Quillan_Colors_CanvasGroup})
        EXPECT_TRUE(group->interactable());

    // Options count from zero, so this is the fifth. It stands for 74 steps, which must reach both
    // the robot and the stored setting.
    ui->ManualStepsDropdown->set_value(4);
    harness.step(0.2);
    EXPECT_EQ(robot.answers.steps_movement, 74);
    EXPECT_EQ(engine::Settings::get_int("MANUAL_STEPS_MOVEMENT"), 74);
    ui->ManualDegreesToggle->set_is_on(false);
    harness.step(0.2);
    EXPECT_EQ(robot.answers.steps_rotate, 13);

    ui->Nickname_InputField->set_text("Zippy");
    editor->pointer().click("Robot_Settings/Robot_Settings_Panel/Nickname/Rename");
    harness.step(0.2);
    EXPECT_EQ(robot.answers.name, "Zippy");

    // The threshold is set in Dataset and then announced by the event, as no control is used here.
    // Only the rear number of the write may change.
    Dataset::IRRearThreshold = 85;
    EventManager::Raise_OnInternalProximitySensorChanged();
    harness.step(1);
    EXPECT_EQ(last_write(), (std::vector<int>{0, 85, 50, 50}));

    editor->pointer().click("Robot_Settings/Robot_Settings_Panel/Calibration/Calibrate_Quillan_Color_Sensors");
    // Read with no step in between, so the waiting mark has to appear within the click itself.
    EXPECT_EQ(calibration_mark(), 1);
    ASSERT_TRUE(harness.step_until([&] { return calibration_mark() == 2; }, 2)) << "the robot's OK shows the calibration done";
    // 3 is the command byte of a calibration write. WRITE_COMMANDS must fall back to NONE
    // afterwards, or the next threshold write would carry the command again.
    EXPECT_EQ(last_write()[0], 3);
    EXPECT_EQ(Dataset::WRITE_COMMANDS, write_data_commands_quillan::NONE);

    // A later write's acknowledgement is not taken for another calibration.
    EventManager::Raise_OnInternalProximitySensorChanged();
    harness.step(1);
    EXPECT_EQ(last_write(), (std::vector<int>{0, 85, 50, 50}));
}

TEST_F(RobotSettings, ACalibrationTheRobotNeverAcknowledgesShowsTheFailureAndCanBeTriedAgain) {
    ASSERT_TRUE(connect());
    // Set after connecting, so the silence concerns the calibration and not the connection.
    robot.faults.no_acknowledgement = true;
    open_panel();
    ui->Calibrate_Color_Sensors();
    EXPECT_FALSE(ui->Calibrate_Quillan_Color_Sensors->interactable());
    // The button stays locked until the failure mark appears, then unlocks with its word showing
    // so that it can be pressed again.
    ASSERT_TRUE(harness.step_until([&] { return calibration_mark() == 3; }, 5));
    EXPECT_TRUE(ui->Calibrate_Quillan_Color_Sensors->interactable());
    EXPECT_TRUE(ui->Calibrate_Quillan_Color_Sensors->object().child(0).active_self());
}

TEST_F(RobotSettings, TheStepDistanceIsAtLeastTenAndAnythingButAWholeNumberIsRefused) {
    struct Case {
        std::string typed;
        int kept;
        std::string shown;
    };
    // The cases run in order on shared state: 5 is raised to 10, 24 is kept, and "ten" and "12.5"
    // leave that 24 in place. Moving a case changes what the later ones should expect.
    for (const Case& c : {Case{"5", 10, "10"}, Case{"24", 24, "24"}, Case{"ten", 24, "24"}, Case{"12.5", 24, "24"}}) {
        ui->Step_Distance_Inputfield->set_text(c.typed);
        ui->Set_Step_Distance();
        EXPECT_EQ(Dataset::STEP_DISTANCE, c.kept) << c.typed;
        EXPECT_EQ(engine::Settings::get_int("step_distance"), c.kept) << c.typed;
        EXPECT_EQ(ui->Step_Distance_Inputfield->text(), c.shown) << c.typed;
    }
}

TEST_F(RobotSettings, WithoutARobotOrWithAnOldOneTheGroupsAreGreyedAndNothingIsAsked) {
    open_panel();
    EXPECT_FALSE(ui->Calibrate_Quillan_Colors_CanvasGroup->interactable());
    EXPECT_FLOAT_EQ(ui->Nickname_CanvasGroup->alpha(), 0.25f);

    // The panel is closed and opened again so that its groups are worked out afresh for the robot
    // that is now connected.
    editor->pointer().click("Robot_Settings/Robot_Settings_Panel/Close");
    // With this firmware number calibration is offered, but the turn and the name are not. It has
    // to be set before connecting, when the robot is identified.
    robot.answers.firmware_esp32 = 8;
    ASSERT_TRUE(connect());
    open_panel();
    EXPECT_TRUE(ui->Calibrate_Quillan_Colors_CanvasGroup->interactable());
    EXPECT_FALSE(ui->ChangeDefaultDegreesPanel->interactable());
    EXPECT_FALSE(ui->Nickname_CanvasGroup->interactable());
    // The count covers both openings, the one without a robot and the one with the old firmware.
    EXPECT_EQ(robot.count("MS?"), 0u);
}

// The robot's own obstacle sensors and its recording have their controls; what they set is in
// the next write-data packet the robot receives.
TEST_F(RobotSettings, TheObstacleSensitivityAndTheRecordingReachTheRobotFromTheirControls) {
    ASSERT_TRUE(connect());
    open_panel();
    EXPECT_EQ(ui->IRSensorDropdown->value(), 0) << "the rear sensor first";
    EXPECT_EQ(ui->IRSensitivityDropdown->value(), 1) << "the 50 sent at connection reads as medium";
    // The first dropdown picks which threshold the second one edits. Sensor 2 at level 2 turns {0,
    // 50, 50, 50} into {0, 50, 50, 95}; later, sensor 0 at level 0 makes the rear 30 and must
    // leave that 95 alone.
    ui->IRSensorDropdown->set_value(2);
    ui->IRSensitivityDropdown->set_value(2);
    harness.step(1);
    EXPECT_EQ(last_write(), (std::vector<int>{0, 50, 50, 95})) << "high on the front-right sensor";
    ui->IRSensorDropdown->set_value(0);
    EXPECT_EQ(ui->IRSensitivityDropdown->value(), 1) << "the rear sensor's own level shows";
    ui->IRSensitivityDropdown->set_value(0);
    harness.step(1);
    EXPECT_EQ(last_write(), (std::vector<int>{0, 30, 50, 95}));

    ui->RecordModeToggle->set_is_on(true);
    harness.step(1);
    // Unlike last_write(), this takes the newest packet whatever it is, so its letter is checked
    // before byte 24 is read.
    const FakeRobot::Packet& recorded = robot.packets().back();
    ASSERT_EQ(recorded.letter, 'W');
    EXPECT_EQ(recorded.content.at(24), 1) << "the record mode byte of the write data";
    ui->RecordModeToggle->set_is_on(false);
    harness.step(1);
    EXPECT_EQ(robot.packets().back().content.at(24), 0);
}

// The manual move's choices say how far a press goes, and show the amount kept from before the
// robot has reported its own.
TEST_F(RobotSettings, TheManualMoveShowsTheStoredAmountInWords) {
    for (const auto& option : ui->ManualStepsDropdown->options())
        EXPECT_EQ(option.text.find_first_of("0123456789"), std::string::npos) << option.text;
    // No robot is connected, so the amount comes from Dataset. An option covers more than one
    // amount: 37 shows option 2, as the robot's 30 does in the first test.
    for (const auto& [stored, shown] : {std::pair{14, 1}, std::pair{37, 2}, std::pair{8, 0}}) {
        Dataset::MANUAL_STEPS_MOVEMENT = stored;
        open_panel();
        EXPECT_EQ(ui->ManualStepsDropdown->value(), shown) << stored;
        editor->pointer().click("Robot_Settings/Robot_Settings_Panel/Close");
    }
    // The last case stored 8, and it must survive the opening and closing without being replaced
    // by the option's own amount.
    EXPECT_EQ(Dataset::MANUAL_STEPS_MOVEMENT, 8) << "showing writes nothing";
}

TEST_F(RobotSettings, TheCalibrationMarksStandClearOfTheWord) {
    // Rectangles are read straight away, without a frame stepped in this test, so the layout is
    // brought up to date by hand.
    engine::ui::refresh_layout();
    const engine::SceneObject& button = ui->Calibrate_Quillan_Color_Sensors->object();
    const engine::ui::Rect whole = engine::ui::rect_of(button).screen_rect();
    // Half the word's width from the button's centre is the word's right edge. With a centre at
    // 100 and a word 60 wide, each mark must begin at 130 or further right.
    const float word = button.child(0).get_component<engine::ui::Text>()->preferred_size(0);
    for (int mark = 1; mark <= 3; ++mark)
        EXPECT_GE(engine::ui::rect_of(button.child(mark)).screen_rect().left(), whole.center().x + word / 2) << mark;
}

}  // namespace
