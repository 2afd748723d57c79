// An idle device on a listed serial port, as the program meets it from its start: nothing is
// written to it at the main menu, and in the robot edition only the robot's own requests after the
// child asks to connect (the board's search does not follow when no robot answered).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "PtyPair.h"
#include "UiDriver.h"
#include "app/SceneFlow.h"
#include "robot/Dataset.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "link/UsbSerialLink.h"
#include "robot/SerialPortManager.h"

namespace {

TEST(SerialPortQuiet, ASilentDeviceHearsNothingAtTheMenuAndOnlyTheRobotsRequestsInTheRobotEdition) {
    testing_support::PtyPair device;
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    PhraseStore::instance().clear();
    for (const char* done : {"License_Agreement", "Language_Set", "privacy_policy"}) engine::Settings::set_int(done, 1);
    engine::Settings::set_string("serial_ports_extra", device.slave_path());
    register_application_scenes(harness.engine());
    harness.load(Splash_Scene);
    harness.step(2.2);
    ASSERT_EQ(engine::Scenes::active_name(), "MainMenu");
    harness.step(20);
    EXPECT_TRUE(device.read_master().empty()) << "nothing is written before an edition is chosen";

    ui.click("Menu_Canvas/Boards/Quillan robot");
    harness.frames(3);
    ASSERT_NE(SerialPortManager::instance, nullptr);
    // Only the test's device is listed to the robot's search and to the board's (which would show).
    const std::vector<std::string> ports{device.slave_path()};
    SerialPortManager::instance->list_ports = [ports] { return ports; };
    UsbSerialLink::Current()->list_ports = [ports] { return ports; };
    harness.step(10);
    EXPECT_TRUE(device.read_master().empty()) << "nothing is written before the child asks to connect";

    ui.click("Editor_Canvas/Toolbar/Connect");
    // The robot's search asks 3 s after opening and waits 5.5 s; then no board search follows.
    harness.step(Dataset::WAIT_TO_CONNECT_INTERVAL + 10);
    const std::vector<std::uint8_t> heard = device.read_master();
    EXPECT_EQ(std::string(heard.begin(), heard.end()), "?\n") << "the robot's who-am-I and nothing else";
    EXPECT_TRUE(harness.require("Editor_Panels/Connecting_Panel").active_in_hierarchy());
    EXPECT_TRUE(harness.require("Editor_Panels/Connecting_Panel/Failed/Robot_Not_Found").active_in_hierarchy());
    engine::Settings::set_string("serial_ports_extra", "");
    PhraseStore::instance().clear();
}

}  // namespace
