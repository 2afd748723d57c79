// The robot scene as main builds it, with a fake robot on a pty among silent and foreign serial
// ports: finding and identifying the robot, sending the program built on the canvas, playing and
// stopping it, the live readings at both periods, and the robot unplugged in the middle of a send.
// Time moves only on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeRobot.h"
#include "PtyPair.h"
#include "RobotOnPty.h"
#include "SceneLinkHelpers.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "codegen/ScriptFiles.h"
#include "editor/SlotType.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"
#include "robot/LWXGeneralFunctions.h"
#include "robot/SerialPortManager.h"

namespace {

using scene_link_test::file_text;
using scene_link_test::Peers;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeRobot;
using testing_support::PtyPair;

class RobotScene : public ::testing::Test {
protected:
    void TearDown() override {
        editor.reset();
        Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
        Dataset::LIVE_READINGS_TIMER = Dataset::SLOW_LIVE_READINGS_TIMER;
        Dataset::VYN_PROGRAM_IS_RUNNING(false);
        engine::Settings::set_string("serial_ports_extra", "");
    }

    // The robot scene with these ptys as the only serial ports, in this order.
    void open(const std::vector<PtyPair*>& ports) {
        std::string extra;
        for (PtyPair* pty : ports) extra += pty->slave_path() + ";";
        engine::Settings::set_string("serial_ports_extra", extra);
        editor = std::make_unique<EditorGestures>(harness, EditorBoard::Quillan);
        // The machine's own serial ports are not the test's: only the ptys are swept.
        std::vector<std::string> names;
        for (PtyPair* pty : ports) names.push_back(pty->slave_path());
        SerialPortManager::instance->list_ports = [names] { return names; };
        peers = &engine::SceneObject::create("Peers").add_component<Peers>();
    }
    void answer_with(FakeRobot& fake) {
        peers->polls.push_back([&fake] { return fake.poll(); });
    }
    // A device of another kind: it answers anything with bytes that are no robot reply.
    void foreign_device(PtyPair& pty) {
        peers->polls.push_back([&pty] {
            if (pty.read_master().empty()) return false;
            // The start of a reply that states a long length: it must not swallow the robot's answer.
            const std::string noise = std::string("ERR\r\n[[[\x01\x01\xFF\xFFM", 13) + "xx";
            pty.write_master(std::vector<std::uint8_t>(noise.begin(), noise.end()));
            return true;
        });
    }

    bool connect(double limit = 20) {
        Functions::Instance->USBConnect();
        return harness.step_until([] { return Dataset::connectionStatus == Connection_Status::USB_CONNECTED; }, limit);
    }
    void build_program() { scene_link_test::build_program(*editor, "LWX_MoveForward-Block", "LWX_FrontLights-Block"); }
    std::vector<std::string> chain() const { return editor->chain_under_start(); }
    bool sending_panel_shown() const { return Inventory::Instance->Sending_Panel->active_self(); }
    std::string message_shown() const {
        const engine::SceneObject* message = harness.find("Editor_Panels/Error_Message_Panel/Message");
        return message ? message->get_component<engine::ui::Text>()->text() : "";
    }
    // Requests for live data the robot received in the next seconds.
    std::size_t readings_asked_during(FakeRobot& fake, double seconds) {
        const std::size_t before = fake.count("R");
        harness.step(seconds);
        return fake.count("R") - before;
    }

    // The first program packet the robot received (a connection writes the thresholds first).
    static const FakeRobot::Packet* first_program(const FakeRobot& fake) {
        for (const FakeRobot::Packet& packet : fake.packets())
            if (packet.letter == 'P') return &packet;
        return nullptr;
    }

    // The virtual-button lines the robot received, in order.
    static std::vector<std::string> presses(const FakeRobot& fake) {
        std::vector<std::string> lines;
        for (const std::string& line : fake.lines())
            if (line.rfind("VB:", 0) == 0) lines.push_back(line);
        return lines;
    }

    testing_support::EngineHarness harness;
    std::unique_ptr<EditorGestures> editor;
    Peers* peers = nullptr;
};

TEST_F(RobotScene, TheRobotIsFoundAmongSilentAndForeignPortsAndIdentified) {
    PtyPair silent, foreign, robot_line;
    FakeRobot robot(robot_line);
    open({&silent, &foreign, &robot_line});
    foreign_device(foreign);
    answer_with(robot);
    ASSERT_TRUE(connect());
    // Each port is asked 3 s after it opened and given 5.5 s: the robot's port opens at 11 s.
    EXPECT_TRUE(harness.logged("No answer move on"));
    EXPECT_EQ(Dataset::portConnected, robot_line.slave_path());
    EXPECT_TRUE(Functions::Instance->isConnected_USB());
    EXPECT_EQ(Manager::Instance->fw_version_string, "9.3");
    EXPECT_EQ(Dataset::Device_Nickname.substr(0, 7), "Quillan");
    EXPECT_EQ(Dataset::HARDWARE_VERSION, 2);
    EXPECT_TRUE(Inventory::Instance->USB_send_Button->active_self());
    EXPECT_EQ(robot.count("?"), 1u);
    EXPECT_FALSE(SerialPortManager::instance->Sweeping());
}

TEST_F(RobotScene, NoRobotOnAnyPortIsSaidAndHandedToTheControllerLink) {
    PtyPair silent;
    open({&silent});
    int cannot = 0;
    auto subscription = EventManager::OnSerialPortCantConnect.add([&] { ++cannot; });
    EXPECT_FALSE(connect(7));
    EXPECT_EQ(cannot, 1);
    EXPECT_FALSE(SerialPortManager::instance->PortOpen());
}

TEST_F(RobotScene, TheProgramOnTheCanvasReachesTheRobotByteForByteAndIsAcknowledged) {
    PtyPair robot_line;
    FakeRobot robot(robot_line);
    open({&robot_line});
    answer_with(robot);
    build_program();
    ASSERT_TRUE(connect());
    harness.step(1);
    harness.require("Editor_Canvas/Toolbar/Send");
    editor->pointer().click("Editor_Canvas/Toolbar/Send");
    EXPECT_TRUE(sending_panel_shown());
    ASSERT_TRUE(harness.step_until([&] { return first_program(robot) != nullptr; }, 2));
    ASSERT_TRUE(harness.step_until([&] { return !sending_panel_shown(); }, 1.5)) << "the robot's OK closes the panel after its fill";

    const FakeRobot::Packet& packet = *first_program(robot);
    EXPECT_TRUE(packet.valid);
    EXPECT_EQ(packet.letter, 'P');
    // One generation, two consumers: the robot gets exactly the script the simulator loads.
    const std::string script = file_text(codegen::ScriptFiles::send_file());
    EXPECT_NE(script.find("LIGHTSF:"), std::string::npos) << script;
    EXPECT_EQ(std::string(packet.content.begin(), packet.content.end()), script);
    EXPECT_EQ(file_text(codegen::ScriptFiles::simulator_file()), script);
    EXPECT_EQ(robot.last_packet_bytes(), Dataset::CreatePacket_SendVYNProgram(codegen::ScriptFiles::send_file()));
    EXPECT_EQ(packet.hardware_version, 2) << "the packet carries the versions the robot reported";
    EXPECT_EQ(packet.firmware_version, 9);
    EXPECT_FALSE(harness.logged("ERROR on writing program / data"));
    EXPECT_EQ(Dataset::WRITE_COMMANDS, write_data_commands_quillan::NONE);
    // The poll that ran before the send runs again.
    EXPECT_GT(readings_asked_during(robot, 2), 2u);
}

TEST_F(RobotScene, PlayAndStopPressTheRobotsButtonAndThePollFollowsTheProgram) {
    PtyPair robot_line;
    FakeRobot robot(robot_line);
    open({&robot_line});
    answer_with(robot);
    ASSERT_TRUE(connect());
    harness.step(1);
    const std::size_t slow = readings_asked_during(robot, 2);
    EXPECT_GE(slow, 3u);
    EXPECT_LE(slow, 5u);

    auto shown = [&](const char* button) { return harness.require(std::string("Robot_Controls/Controls/") + button).active_self(); };
    EXPECT_TRUE(shown("Play_Button_Robot"));
    EXPECT_FALSE(shown("Stop_Button_Robot")) << "a connected robot runs no program yet";
    editor->pointer().click("Robot_Controls/Controls/Play_Button_Robot");
    harness.step(0.3);
    EXPECT_TRUE(robot.playing());
    EXPECT_FALSE(shown("Play_Button_Robot")) << "the robot says its program runs";
    EXPECT_TRUE(shown("Stop_Button_Robot"));
    EXPECT_EQ(presses(robot), (std::vector<std::string>{"VB:100100", "VB:100000", "VB:000000"}));
    // A frame is 1/60 s, so the 50 ms period asks every third or fourth frame.
    EXPECT_GE(readings_asked_during(robot, 1), 14u);

    editor->pointer().click("Robot_Controls/Controls/Stop_Button_Robot");
    harness.step(0.3);
    EXPECT_FALSE(robot.playing());
    EXPECT_EQ(presses(robot).size(), 6u) << "stop is the same short press";
    Dataset::VYN_PROGRAM_IS_RUNNING(true);
    Dataset::VYN_PROGRAM_IS_RUNNING(false);
    EXPECT_LE(readings_asked_during(robot, 2), 5u) << "a program that ended brings the slow period back";
    EXPECT_TRUE(shown("Play_Button_Robot"));
    robot.hang_up();
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::NOT_CONNECTED; }, 3));
    EXPECT_FALSE(shown("Play_Button_Robot"));
    EXPECT_FALSE(shown("Stop_Button_Robot"));
}

TEST_F(RobotScene, ARobotUnpluggedWhileSendingIsSaidAndAReconnectSendsTheSameProgram) {
    PtyPair first_line, second_line;
    FakeRobot unplugged(first_line), plugged_again(second_line);
    unplugged.faults.hang_up_on_program = true;
    open({&first_line, &second_line});
    answer_with(unplugged);
    answer_with(plugged_again);
    build_program();
    const std::vector<std::string> program = chain();
    ASSERT_EQ(program.size(), 2u);
    ASSERT_TRUE(connect());
    EXPECT_EQ(Dataset::portConnected, first_line.slave_path());
    // The thresholds every connection writes are acknowledged before the send.
    harness.step(1);
    editor->pointer().click("Editor_Canvas/Toolbar/Send");
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::NOT_CONNECTED; }, 2));
    harness.step(0.5);
    EXPECT_FALSE(sending_panel_shown());
    EXPECT_NE(message_shown().find("unplugged"), std::string::npos) << message_shown();
    EXPECT_FALSE(Functions::Instance->isConnected_USB());
    EXPECT_EQ(chain(), program) << "the blocks stay on the canvas";
    // The unplugged send is not also reported as unanswered.
    harness.step(4);
    EXPECT_FALSE(harness.logged("ERROR on writing program / data"));

    ASSERT_TRUE(connect());
    EXPECT_EQ(Dataset::portConnected, second_line.slave_path());
    harness.step(1);
    editor->pointer().click("Editor_Canvas/Toolbar/Send");
    ASSERT_TRUE(harness.step_until([&] { return first_program(plugged_again) && !sending_panel_shown(); }, 3));
    const auto& content = first_program(plugged_again)->content;
    EXPECT_EQ(std::string(content.begin(), content.end()), file_text(codegen::ScriptFiles::send_file()));
    EXPECT_EQ(chain(), program);
}

TEST_F(RobotScene, AnUnansweredSendClosesThePanelWithAMessage) {
    PtyPair robot_line;
    FakeRobot robot(robot_line);
    robot.faults.no_acknowledgement = true;
    open({&robot_line});
    answer_with(robot);
    ASSERT_TRUE(connect());
    harness.step(1);
    editor->pointer().click("Editor_Canvas/Toolbar/Send");
    ASSERT_TRUE(harness.step_until([&] { return first_program(robot) != nullptr; }, 2));
    EXPECT_TRUE(sending_panel_shown());
    harness.step(Dataset::WAIT_FOR_SUCCESSFUL_WRITE_INTERVAL + 0.2);
    EXPECT_FALSE(sending_panel_shown());
    EXPECT_TRUE(harness.logged("ERROR on writing program / data"));
    EXPECT_NE(message_shown().find("did not answer"), std::string::npos) << message_shown();
}

TEST_F(RobotScene, AGarbledReplyIsDroppedAndTheNextReadingsAreRead) {
    PtyPair robot_line;
    FakeRobot robot(robot_line);
    open({&robot_line});
    answer_with(robot);
    ASSERT_TRUE(connect());
    robot.faults.split_into = 7;
    robot.faults.garble_next_reply = true;
    int analysed = 0;
    auto subscription = EventManager::OnLiveReadingsAnalyzed.add([&] { ++analysed; });
    harness.step(3);
    EXPECT_TRUE(harness.logged("A garbled robot reply is dropped"));
    EXPECT_GE(analysed, 3);
    EXPECT_EQ(Dataset::per_internal.Rechargeable_Battery_Status, 4);
}

// The robot's firmware may fill a reply's length field and checksum as it likes: whatever they
// say, in pieces as a serial line cuts them, the robot connects and its readings show. The board
// link's decoder, which has no part in the robot scene, reports nothing about them.
TEST_F(RobotScene, ARobotThatFillsTheLengthAndChecksumItsOwnWayConnectsAndIsRead) {
    std::vector<std::uint8_t> live(61, 0);
    live[22] = 93;  // 9 cm, and a closing bracket among the readings
    live[25] = 4;
    PtyPair robot_line;
    FakeRobot robot(robot_line);
    robot.answers.live_data = live;
    robot.faults.split_into = 7;
    open({&robot_line});
    answer_with(robot);
    const FakeRobot::ReplyFields shapes[] = {{0, 0}, {0xFFFF, 0x5D5D}, {3, std::nullopt}, {std::nullopt, 1}};
    for (const FakeRobot::ReplyFields& shape : shapes) {
        SCOPED_TRACE(shape.length.value_or(0));
        robot.answers.reply_fields = shape;
        ASSERT_TRUE(connect());
        EXPECT_EQ(Manager::Instance->fw_version_string, "9.3");
        harness.step(2);
        EXPECT_EQ(Dataset::per_internal.Rechargeable_Battery_Status, 4);
        EXPECT_EQ(harness.require("Editor_Canvas/Ports/Robot_Live_Panel/Ultrasonic_Value").get_component<engine::ui::Text>()->text(),
                  "9 cm");
        Functions::Instance->Disconnect();
        harness.step(0.5);
        Dataset::per_internal = {};
    }
    EXPECT_FALSE(harness.logged("A garbled robot reply is dropped"));
    EXPECT_FALSE(harness.logged("packet received but")) << "no board decoder reads the robot's bytes";
}

TEST_F(RobotScene, SettingsGoOutAsLineCommandsAndANicknameStaysOneLine) {
    PtyPair robot_line;
    FakeRobot robot(robot_line);
    robot.answers.steps_movement = 12;
    robot.answers.steps_rotate = 21;
    open({&robot_line});
    answer_with(robot);
    ASSERT_TRUE(connect());
    int steps_received = 0;
    auto subscription = EventManager::ManualStepsAndDegreesReceived.add([&] { ++steps_received; });
    EventManager::Raise_OnManualStepsAndDegreesAsked();
    ASSERT_TRUE(harness.step_until([&] { return steps_received == 1; }, 1));
    EXPECT_EQ(Dataset::MANUAL_STEPS_MOVEMENT, 12);
    EXPECT_EQ(Dataset::MANUAL_STEPS_ROTATE, 21);

    Dataset::MANUAL_STEPS_MOVEMENT = 9;
    Dataset::MANUAL_STEPS_ROTATE = 18;
    EventManager::Raise_OnManualStepsAndDegreesChanged();
    // A typed line end must not start a command of its own.
    SerialPortManager::instance->nickname = [] { return std::string("Robi\nVB:100100 the robot with a long name"); };
    EventManager::Raise_OnNicknameButtonChange();
    harness.step(0.2);
    EXPECT_EQ(robot.answers.steps_movement, 9);
    EXPECT_EQ(robot.answers.steps_rotate, 18);
    EXPECT_EQ(robot.count("NI:RobiVB:100100 the ro"), 1u);
    EXPECT_EQ(robot.count("VB:100100"), 0u);
    EXPECT_FALSE(robot.playing());
}

TEST(RobotPorts, TheRobotIsLookedForOnTheSamePortsAsTheControllers) {
    engine::Settings::set_string("serial_ports_extra", "/dev/pts/90;/dev/pts/91");
    const std::vector<std::string> ports = LWXGeneralFunctions::GetPorts();
    engine::Settings::set_string("serial_ports_extra", "");
    ASSERT_GE(ports.size(), 2u);
    EXPECT_EQ(ports.end()[-2], "/dev/pts/90");
    EXPECT_EQ(ports.end()[-1], "/dev/pts/91");
    for (const std::string& port : ports) EXPECT_EQ(port.rfind("/dev/tty0", 0), std::string::npos) << "no console: " << port;
}

}  // namespace
