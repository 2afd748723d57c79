// The on-screen keypad and gamepad send the whole key mask to the fake controller over USB at
// every press and release.
#include <gtest/gtest.h>

#include "UsbLinkFixture.h"
#include "engine/ui/Dropdown.h"
#include "link/KeypadMask.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelAnimator.h"
#include "link/MembraneController.h"
#include "link/Membrane_Buttons.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class KeypadMirror : public usb_test::UsbLinkFixture {
protected:
    void open(link_test::Edition edition) {
        build(edition, 1);
        if (edition == link_test::Edition::Dorv) fake(0).answers = testing_support::FakeController::zorvino();
        auto& membrane = engine::SceneObject::create("Membrane");
        keypad = &membrane.add_component<Membrane_Buttons>();
        membrane.add_component<MembraneController>();
        keypad->canvas = &canvas;
        auto& warning = engine::SceneObject::create("Record_Warning_Panel");
        keypad->Record_Warning_Panel = &warning.add_component<engine::ui::PanelAnimator>();
        warning.set_active(false);
        auto& pairs_object = engine::SceneObject::create("GamePad_Ports_Combination");
        pairs = &pairs_object.add_component<engine::ui::Dropdown>();
        pairs->add_options(std::vector<std::string>{"A-B", "A-C", "B-C"});
        hub->GamePad_Ports_Combination = pairs;
        harness.frames(1);
        ASSERT_TRUE(connect());
    }
    // The masks of the keypad frames the board received since the last call.
    std::vector<Bytes> masks_received() {
        step_until([] { return false; }, 0.2);
        std::vector<Bytes> masks;
        const auto& frames = fake(0).received();
        for (; seen < frames.size(); ++seen)
            if (frames[seen].command == 0x4C) {
                EXPECT_TRUE(frames[seen].crc_ok);
                masks.push_back(frames[seen].data);
            }
        return masks;
    }

    // The program as record mode leaves it: destroyed or not, and the blocks made per group.
    struct Canvas : RecordCanvas {
        int destroyed = 0;
        std::vector<std::vector<record_mode::KeyBlock>> groups;
        void Destroy_AllBlocks() override { ++destroyed; }
        void Create_Blocks(const std::vector<record_mode::KeyBlock>& blocks) override { groups.push_back(blocks); }
    } canvas;

    bool warning_open() const { return keypad->Record_Warning_Panel->object().active_self(); }

    Membrane_Buttons* keypad = nullptr;
    engine::ui::Dropdown* pairs = nullptr;
    std::size_t seen = 0;
};

TEST(KeypadMask, FramesCarryTheMaskHighByteFirst) {
    EXPECT_EQ(Manager::Frame_Bytes(keypad_mask::frame_text(2, keypad_mask::with_key(keypad_mask::ALL_UP, 0, true))),
              (Bytes{0x2A, 0x2A, 0x02, 0x00, 0x4C, 0x00, 0x02, 0x00, 0x00, 0x01, 0x16, 0xFD}));
    EXPECT_EQ(Manager::Frame_Bytes(keypad_mask::frame_text(2, keypad_mask::ALL_UP)),
              (Bytes{0x2A, 0x2A, 0x02, 0x00, 0x4C, 0x00, 0x02, 0x00, 0x00, 0x00, 0x9F, 0xEC}));
    EXPECT_EQ(Manager::Frame_Bytes(keypad_mask::frame_text(1, keypad_mask::with_key(keypad_mask::ALL_UP, 4, true))),
              (Bytes{0x2A, 0x2A, 0x01, 0x00, 0x4C, 0x00, 0x02, 0x00, 0x00, 0x10, 0xCE, 0x76}));
    EXPECT_EQ(keypad_mask::BinaryStringToHexString(keypad_mask::with_key(keypad_mask::ALL_UP, 11, true)), "0800");
    EXPECT_EQ(keypad_mask::with_key(keypad_mask::ALL_UP, 16, true), keypad_mask::ALL_UP);
    EXPECT_EQ(keypad_mask::with_key(keypad_mask::ALL_UP, -1, true), keypad_mask::ALL_UP);
}

TEST(KeypadMask, GamepadDirectionsPressTheirMotorPair) {
    BoardFlags dorv, veka, none;
    dorv._isDorv = true;
    veka._isVeka = true;
    using P = std::pair<int, int>;
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("FORWARD", "B-C", dorv), (P{0, 3}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("BACKWARD", "A-B", veka), (P{3, 1}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("RIGHT", "A-C", veka), (P{3, 5}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("LEFT", "B-C", veka), (P{1, 2}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("UP", "A-B", veka), (P{0, 0}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("FORWARD", "", veka), (P{0, 0}));
    EXPECT_EQ(keypad_mask::Get_GamepadPositions_ByDirection("FORWARD", "A-B", none), (P{0, 0}));
}

TEST_F(KeypadMirror, EachPressAndReleaseSendsTheWholeMask) {
    open(link_test::Edition::Veka);
    keypad->Set_Membrane_Button_On(0);
    keypad->Set_Membrane_Button_On(11);
    keypad->Set_Membrane_Button_Off(0);
    keypad->Set_Membrane_Button_On(9);
    keypad->Set_Membrane_Button_Off(9);
    keypad->Set_Membrane_Button_Off(11);
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x01}, {0x08, 0x01}, {0x08, 0x00}, {0x0A, 0x00}, {0x08, 0x00}, {0x00, 0x00}}));
    // Holding a key sends nothing more.
    EXPECT_TRUE(masks_received().empty());
}

TEST_F(KeypadMirror, TheDorvHasNoKeyEight) {
    open(link_test::Edition::Dorv);
    keypad->Set_Membrane_Button_On(8);
    keypad->Set_Membrane_Button_Off(8);
    keypad->Set_Membrane_Button_On(5);
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x20}}));
    EXPECT_EQ(keypad->binary_string, "0000000000100000");
}

TEST_F(KeypadMirror, TheGamepadPressesItsTwoKeysOnConsecutiveFrames) {
    open(link_test::Edition::Veka);
    pairs->set_value_without_notify(2);
    keypad->Set_GamePad_Button_On("FORWARD");
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x02}, {0x00, 0x22}}));
    keypad->Set_GamePad_Button_Off("FORWARD");
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x20}, {0x00, 0x00}}));
}

TEST_F(KeypadMirror, ProgramFromTheKeypadAsksBeforeAnythingIsDestroyed) {
    open(link_test::Edition::Veka);
    keypad->Set_Membrane_Button_On(8);
    keypad->Set_Membrane_Button_Off(8);
    // The board hears nothing until the child chose to record.
    EXPECT_TRUE(masks_received().empty());
    EXPECT_TRUE(warning_open());
    EXPECT_FALSE(keypad->record_mode);
    EXPECT_EQ(canvas.destroyed, 0);

    keypad->Cancel_Recording();
    EXPECT_FALSE(warning_open());
    keypad->Set_Membrane_Button_On(0);
    keypad->Set_Membrane_Button_Off(0);
    EXPECT_FALSE(keypad->record_mode);
    EXPECT_EQ(canvas.destroyed, 0);
    EXPECT_TRUE(canvas.groups.empty());

    keypad->Check_Start_Recording();
    EXPECT_TRUE(warning_open());
    keypad->Choose_Record_On_Down_VEKA();
    keypad->Choose_Record_On_Up_VEKA();
    EXPECT_TRUE(keypad->record_mode);
    EXPECT_EQ(canvas.destroyed, 1);
    EXPECT_FALSE(warning_open());
    // The warning's PROGRAM key reaches the board as the keypad's own would.
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x01}, {0x00, 0x00}, {0x01, 0x00}, {0x00, 0x00}}));
}

TEST_F(KeypadMirror, RecordedGroupsBecomeBlocksAtTheirLastRelease) {
    open(link_test::Edition::Veka);
    keypad->Check_Start_Recording();
    keypad->Choose_Record_On_Down_VEKA();
    keypad->Choose_Record_On_Up_VEKA();
    ASSERT_TRUE(keypad->record_mode);

    keypad->Set_Membrane_Button_On(0);
    step_until([] { return false; }, 0.5);
    keypad->Set_Membrane_Button_On(9);  // PLAY is never recorded
    keypad->Set_Membrane_Button_On(7);
    step_until([] { return false; }, 0.5);
    keypad->Set_Membrane_Button_Off(0);
    keypad->Set_Membrane_Button_Off(9);
    EXPECT_TRUE(canvas.groups.empty());
    step_until([] { return false; }, 0.25);
    keypad->Set_Membrane_Button_Off(7);
    ASSERT_EQ(canvas.groups.size(), 1u);
    const auto& group = canvas.groups[0];
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0].template_name, "Motor-Block");
    EXPECT_EQ(group[0].previous, "AFTER");
    EXPECT_EQ(group[1].template_name, "Led-Block");
    EXPECT_EQ(group[1].port, "3");
    EXPECT_EQ(group[1].previous, "WITH");
    // Times are whole frames of the fixture's stepping.
    EXPECT_NEAR(std::stod(group[0].duration), 1.0, 0.05);
    EXPECT_NEAR(std::stod(group[1].delay), 0.5, 0.05);
    EXPECT_NEAR(std::stod(group[1].duration), 0.75, 0.05);

    // The record button stops recording: PROGRAM goes down, and up 0.2 s later.
    masks_received();
    keypad->Check_Start_Recording();
    EXPECT_TRUE(keypad->record_mode);
    step_until([&] { return !keypad->record_mode; }, 1);
    EXPECT_FALSE(keypad->record_mode);
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x01, 0x00}, {0x00, 0x00}}));
    EXPECT_EQ(canvas.destroyed, 1);
}

TEST_F(KeypadMirror, KeysKAndLPressMotorKeysUnlessTextIsTyped) {
    open(link_test::Edition::Dorv);
    auto& events = engine::ui::EventSystem::current();
    events.key_down(engine::ui::Key::K);
    harness.frames(1);
    events.key_up(engine::ui::Key::K);
    harness.frames(1);
    events.key_down(engine::ui::Key::L);
    harness.frames(1);
    events.key_up(engine::ui::Key::L);
    harness.frames(1);
    EXPECT_EQ(masks_received(), (std::vector<Bytes>{{0x00, 0x08}, {0x00, 0x0A}, {0x00, 0x02}, {0x00, 0x00}, {0x00, 0x02}, {0x00, 0x00}}));

    auto& field = engine::SceneObject::create("Name").add_component<engine::ui::InputField>();
    events.set_selected_object(&field.object());
    ASSERT_EQ(events.focused_input_field(), &field);
    events.key_down(engine::ui::Key::L);
    harness.frames(1);
    events.key_up(engine::ui::Key::L);
    harness.frames(1);
    EXPECT_TRUE(masks_received().empty());
}

// The stopped simulator's robot as the keys drive it.
struct RobotCalls : SimulatedRobot {
    bool is_stopped = true;
    std::vector<std::string> calls;
    bool stopped() const override { return is_stopped; }
    void SetMotor(int port, int value) override { calls.push_back("motor " + std::to_string(port) + " " + std::to_string(value)); }
    void SetLed(int port, bool on) override { calls.push_back("led " + std::to_string(port) + (on ? " on" : " off")); }
    void SetBuzzer(int frequency) override { calls.push_back("buzzer " + std::to_string(frequency)); }
};

TEST_F(KeypadMirror, KeysDriveTheStoppedSimulatorsRobot) {
    open(link_test::Edition::Veka);
    RobotCalls robot;
    SimulatedRobot::Instance = &robot;
    for (int position : {0, 5, 7, 11, 10, 8}) {
        keypad->Set_Membrane_Button_On(position);
        keypad->Set_Membrane_Button_Off(position);
    }
    keypad->Cancel_Recording();
    robot.is_stopped = false;
    keypad->Set_Membrane_Button_On(0);
    keypad->Set_Membrane_Button_Off(0);
    SimulatedRobot::Instance = nullptr;
    EXPECT_EQ(robot.calls, (std::vector<std::string>{"motor 10 100", "motor 10 0", "motor 12 -100", "motor 12 0", "led 3 on",
                                                     "led 3 off", "buzzer 350", "buzzer 0"}));
}

TEST(MembraneKeys, NamesPortsAndActionsOfTheLayouts) {
    BoardFlags dorv, veka, none;
    dorv._isDorv = true;
    veka._isVeka = true;
    EXPECT_EQ(MembraneController::key_name(3, dorv), "MOTORB_L");
    EXPECT_EQ(MembraneController::key_name(8, dorv), "");
    EXPECT_EQ(MembraneController::key_name(6, veka), "LED_1");
    EXPECT_EQ(MembraneController::key_name(0, none), "");
    EXPECT_EQ(MembraneController::Get_MembranePort("MOTORC_R"), "C");
    EXPECT_EQ(MembraneController::Get_MembranePort("LED_1"), "1");
    EXPECT_EQ(MembraneController::Get_MembranePort("LED_2"), "3");
    EXPECT_EQ(MembraneController::Get_MembranePort("PLAY"), "");
    using A = MembraneController::ActionType;
    EXPECT_EQ(MembraneController::Get_ActionType("MOTORA_R", "A"), A::MOTOR);
    EXPECT_EQ(MembraneController::Get_ActionType("LED_2", "3"), A::LED);
    EXPECT_EQ(MembraneController::Get_ActionType("BUZZER", ""), A::BUZZER);
    EXPECT_EQ(MembraneController::Get_ActionType("IDLE", ""), A::IDLE);
    EXPECT_EQ(MembraneController::Get_ActionType("PLAY", ""), A::None);
}

}  // namespace
