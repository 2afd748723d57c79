// Pictures of the robot scene as a child sees it, connected to the fake robot over a pty: the
// scene with its live readings, the settings panel read from the robot, and the Wi-Fi list of two
// robots on loopback. They
// are written to ZZ_SCREENSHOT_DIR (or the test's folder) to be looked at; the test checks the
// text on them can be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RobotOnPty.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeRobot.h"
#include "FakeRobotUdp.h"
#include "PtyPair.h"
#include "testing/Screenshot.h"
#include "testing/TextContrast.h"
#include "robot/Dataset.h"
#include "foundation/state/Functions.h"
#include "editor/SlotType.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "robot/SerialPortManager.h"
#include "robot/UDPClient.h"

namespace {

using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeRobot;
using testing_support::PtyPair;

class RobotScreens : public ::testing::Test, protected robot_scene_test::RobotOnPty {};

TEST_F(RobotScreens, TheConnectedSceneItsSettingsAndItsLiveReadings) {
    robot.answers.name = "Robi";
    robot.answers.steps_movement = 30;
    std::vector<std::uint8_t> live(61, 0);
    live[5] = 70, live[6] = 0b00010011, live[7] = 230, live[8] = 40, live[9] = 40, live[10] = 20, live[11] = 90, live[12] = 220;
    live[22] = 140, live[25] = 4;
    robot.answers.live_data = live;
    engine::SceneObject& forward = editor->drop_new("LWX_MoveForward-Block", EditorGestures::slot_of(editor->start(), SlotType::TYPE_10));
    editor->drop_new("LWX_FrontLights-Block", EditorGestures::slot_of(forward, SlotType::TYPE_10));
    editor->settle();
    ASSERT_TRUE(connect());
    harness.step(1);

    const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
    const std::filesystem::path dir = folder ? std::filesystem::path(folder) : harness.root_folder();
    auto look = [&](const std::string& view) {
        for (const auto& shown : testing_support::text_contrasts())
            EXPECT_GE(shown.ratio, 4.5f) << view << ": \"" << shown.words << "\" is hard to read at " << shown.path;
        EXPECT_TRUE(testing_support::screenshot(dir / ("robot-" + view + ".png")).has_value());
    };
    look("connected");
    editor->pointer().click("Robot_Controls/Controls/Settings_Button_Robot");
    harness.step(1);
    look("settings");
    editor->pointer().click("Robot_Settings/Robot_Settings_Panel/Close");

    // Two robots on a Wi-Fi network made of loopback addresses.
    const std::uint16_t wifi_port = testing_support::free_udp_port();
    engine::Settings::set_string(UDPClient::DISCOVERY_ADDRESS_SETTING, "127.0.0.1");
    engine::Settings::set_int(UDPClient::ROBOT_PORT_SETTING, wifi_port);
    engine::Settings::set_int(UDPClient::SCAN_PORT_SETTING, 0);
    testing_support::FakeWifiNetwork network("127.0.0.1", wifi_port);
    testing_support::FakeRobotUdp first("127.0.0.2", wifi_port), second("127.0.0.3", wifi_port);
    first.robot.answers.name = "Robi";
    second.robot.answers.name = "Quilly";
    network.join(first);
    network.join(second);
    editor->pointer().click("Robot_Controls/Controls/Wifi_Button_Robot");
    for (int frame = 0; frame < 300; ++frame) {
        network.poll();
        harness.step(1.0 / 60);
    }
    EXPECT_EQ(UDPClient::instance->deviceName().size(), 2u);
    look("wifi");
    for (const char* key : {UDPClient::DISCOVERY_ADDRESS_SETTING, UDPClient::ROBOT_PORT_SETTING, UDPClient::SCAN_PORT_SETTING})
        engine::Settings::delete_key(key);
}

}  // namespace
