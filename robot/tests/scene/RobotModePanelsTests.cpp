// The robot scene's own panels as main builds them, against the fake robot on a pty: the
// connecting, connected and no-robot views of the USB link, the Wi-Fi state on loopback, the
// firmware update's pages from the offer to the installing phase (with a fake esptool and a
// loopback firmware server), the sending panel's closing fill, the developer's output trials as
// write-data packets, and the robot's controls laid out clear of the program area's others.
// Time moves on the virtual clock, except while the real (fake) flash tool runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FakeFlashTool.h"
#include "FakeRobotUdp.h"
#include "HttpTestServer.h"
#include "RealTimeWait.h"
#include "RobotOnPty.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "link/VersionCheck.h"
#include "robot/UDPClient.h"
#include "robot/UI_ManagerLWX.h"
#include "testing/Screenshot.h"
#include "tools/EsptoolFlash.h"
#include "tools/LWXUpdateFW.h"

namespace {

using testing_support::FakeFlashTool;
using testing_support::FakeRobot;

class RobotModePanels : public ::testing::Test, protected robot_scene_test::RobotOnPty {
protected:
    // The scene's log goes to the error stream only when a test has failed, so passing runs stay
    // quiet. The update fixture calls this from its own TearDown.
    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : harness.logs()) std::cerr << line << "\n";
    }

    Inventory& registry() const { return *Inventory::Instance; }
    // An unset reference counts as not shown. The object's parents must be active too, so a page
    // inside a closed panel is not shown even when its own flag is on.
    static bool shown(const engine::Ref<engine::SceneObject>& object) { return object && object->active_in_hierarchy(); }
    bool shown(const std::string& path) const { return harness.require(path).active_in_hierarchy(); }
    // Measures the parent that holds the light, so the position can be read whether the green
    // light is on or off.
    engine::Vec2 light_position() const {
        return engine::ui::rect_of(*registry().USB_GreenOn->object().parent()).anchored_position();
    }
    // Saves a picture as robot-<view>.png in ZZ_SCREENSHOT_DIR, or in the test's own folder when
    // that is not set. Only the writing is checked here, not what the picture shows.
    void look(const std::string& view) {
        const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
        const std::filesystem::path dir = folder ? std::filesystem::path(folder) : harness.root_folder();
        EXPECT_TRUE(testing_support::screenshot(dir / ("robot-" + view + ".png")).has_value());
    }
    // The write-data packets the robot received.
    std::vector<std::vector<std::uint8_t>> writes() const {
        // The list is rebuilt from all packets so far at each call. Its size therefore grows by
        // one per new write, and its last entry is the newest, which the trials test relies on.
        std::vector<std::vector<std::uint8_t>> found;
        for (const FakeRobot::Packet& packet : robot.packets())
            if (packet.letter == 'W' && packet.valid) found.push_back(packet.content);
        return found;
    }
};

TEST_F(RobotModePanels, AUsbConnectionMovesTheLightBesideSendAndAnUnplugMovesItBack) {
    // Taken before the click as the baseline for both later comparisons: further right when
    // connected, and exactly here again after the unplug.
    const engine::Vec2 unplugged = light_position();
    EXPECT_FALSE(shown(registry().Connecting_Panel));
    editor->pointer().click("Editor_Canvas/Toolbar/Connect");
    ASSERT_TRUE(shown(registry().Connecting_Panel));
    // The connecting panel's views are told apart by child index: 1 while looking for a robot, 2
    // when none was found. Reordering the children would break these tests.
    EXPECT_TRUE(registry().Connecting_Panel->child(1).active_self()) << "the looking view";
    EXPECT_FALSE(registry().Connecting_Panel->child(2).active_self());
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::USB_CONNECTED; }, 10));
    // Connecting and redrawing are not the same moment. Half a virtual second lets the panel close
    // and the light take its place before they are checked.
    harness.step(0.5);

    EXPECT_FALSE(shown(registry().Connecting_Panel));
    EXPECT_TRUE(registry().USB_GreenOn->object().active_self());
    EXPECT_FALSE(registry().USB_RedOn->object().active_self());
    EXPECT_TRUE(shown(registry().USB_send_Button));
    EXPECT_TRUE(shown(registry().Disconnect_Button));
    EXPECT_FALSE(shown(registry().USB_connect_Button));
    const engine::Vec2 plugged = light_position();
    EXPECT_GT(plugged.x, unplugged.x) << "the light steps right to make room for Send";
    // The light and the Send button are compared by their rectangles on the screen, because
    // anchored positions are relative to each one's own parent.
    const engine::ui::Rect light = engine::ui::rect_of(*registry().USB_GreenOn->object().parent()).screen_rect();
    EXPECT_FALSE(light.overlaps(engine::ui::rect_of(*registry().USB_send_Button).screen_rect()));
    EXPECT_TRUE(shown("Robot_Controls/Controls/Play_Button_Robot"));
    EXPECT_FALSE(shown("Robot_Controls/Controls/Stop_Button_Robot"));
    look("connected-indicator");

    robot.hang_up();
    // The loss of the link is noticed only as frames pass, so the test steps the clock until the
    // status changes, for at most 3 virtual seconds.
    ASSERT_TRUE(harness.step_until([] { return Dataset::connectionStatus == Connection_Status::NOT_CONNECTED; }, 3));
    harness.step(0.2);
    EXPECT_TRUE(registry().USB_RedOn->object().active_self());
    EXPECT_FALSE(registry().USB_GreenOn->object().active_self());
    EXPECT_EQ(light_position().x, unplugged.x);
    EXPECT_TRUE(shown(registry().USB_connect_Button));
    EXPECT_FALSE(shown(registry().USB_send_Button));
    EXPECT_FALSE(shown(registry().Disconnect_Button));
    EXPECT_FALSE(shown("Robot_Controls/Controls/Play_Button_Robot"));
}

TEST_F(RobotModePanels, NoRobotAnsweringIsSaidAndCloseLeavesThePanel) {
    // The port is still there but nothing on it answers. The search has to give up by itself, so
    // the wait below allows up to 12 virtual seconds.
    robot.faults.silent = true;
    editor->pointer().click("Editor_Canvas/Toolbar/Connect");
    ASSERT_TRUE(harness.step_until([&] { return registry().Connecting_Panel->child(2).active_self(); }, 12));
    engine::SceneObject& failure = registry().Connecting_Panel->child(2);
    EXPECT_FALSE(registry().Connecting_Panel->child(1).active_self());
    // The failure view holds separate texts for a missing board and a missing robot. Just the
    // robot's may be active, so both are looked at.
    const engine::SceneObject* words = failure.find_child("Robot_Not_Found");
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(words->active_self());
    EXPECT_NE(words->get_component<engine::ui::Text>()->text().find("robot"), std::string::npos);
    EXPECT_FALSE(failure.find_child("Not_Found")->active_self()) << "the board's words are not the robot's";
    harness.step(0.2);
    look("cannot-connect");

    editor->pointer().click(failure.find_child("Close")->path());
    harness.step(0.1);
    EXPECT_FALSE(shown(registry().Connecting_Panel));
    EXPECT_TRUE(shown(registry().USB_connect_Button)) << "the child can try again";
    EXPECT_EQ(Dataset::connectionStatus, Connection_Status::NOT_CONNECTED);
}

TEST_F(RobotModePanels, WithNoPortAtAllTheNoRobotViewFollowsTheSearchAtOnce) {
    // Replaces the port listing with one that finds nothing. There is then no port to wait on, and
    // the failure view must be up within a tenth of a second, unlike with a silent robot.
    SerialPortManager::instance->list_ports = [] { return std::vector<std::string>{}; };
    editor->pointer().click("Editor_Canvas/Toolbar/Connect");
    harness.step(0.1);
    EXPECT_TRUE(registry().Connecting_Panel->child(2).active_self());
    EXPECT_FALSE(registry().Connecting_Panel->child(1).active_self());
    EXPECT_TRUE(shown(registry().Connecting_Panel));
}

TEST_F(RobotModePanels, OnWifiTheWifiControlTurnsGreenAndDisconnectBringsItBack) {
    // Free ports are picked at run time so that the test does not collide with another program.
    // The settings must be stored before the Wi-Fi button is clicked, or the client would start
    // with other addresses.
    const std::uint16_t port = testing_support::free_udp_port();
    engine::Settings::set_string(UDPClient::DISCOVERY_ADDRESS_SETTING, "127.0.0.1");
    engine::Settings::set_int(UDPClient::ROBOT_PORT_SETTING, port);
    engine::Settings::set_int(UDPClient::SCAN_PORT_SETTING, 0);
    engine::Settings::set_int(UDPClient::LINK_PORT_SETTING, testing_support::free_udp_port());
    testing_support::FakeWifiNetwork network("127.0.0.1", port);
    testing_support::FakeRobotUdp wifi_robot("127.0.0.2", port);
    network.join(wifi_robot);
    // The fake network and robot act when they are polled, so each frame polls both before the
    // scene steps. One second is 60 frames; a plain harness.step would leave the client without
    // answers.
    auto air = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            network.poll();
            wifi_robot.poll();
            harness.step(1.0 / 60);
        }
    };
    editor->pointer().click("Robot_Controls/Controls/Wifi_Button_Robot");
    // The extra tenth of a second carries the clock past the end of the listing time, so the
    // robots found are in the list.
    air(UDPClient::LIST_TIME + 0.1);
    // This has to stop the test, because front() on an empty list is undefined.
    ASSERT_FALSE(UDPClient::instance->device.empty());
    editor->pointer().click(UDPClient::instance->device.front()->path());
    air(1);
    ASSERT_EQ(Dataset::connectionStatus, Connection_Status::WIFI_CONNECTED);

    EXPECT_FALSE(shown("Robot_Controls/Controls/Wifi_Button_Robot"));
    EXPECT_TRUE(shown("Robot_Controls/Controls/WIFI_Connected"));
    EXPECT_TRUE(shown(registry().Disconnect_Button));
    EXPECT_FALSE(shown(registry().USB_connect_Button));
    // The same Disconnect button serves the USB and the Wi-Fi link. Afterwards both ways to
    // connect must be offered again.
    editor->pointer().click("Editor_Canvas/Toolbar/Disconnect");
    air(0.2);
    EXPECT_EQ(Dataset::connectionStatus, Connection_Status::NOT_CONNECTED);
    EXPECT_TRUE(shown("Robot_Controls/Controls/Wifi_Button_Robot"));
    EXPECT_TRUE(shown("Robot_Controls/Controls/Wifi_Button_Robot/WIFI_RedDot"));
    EXPECT_FALSE(shown("Robot_Controls/Controls/WIFI_Connected"));
    EXPECT_TRUE(shown(registry().USB_connect_Button));
    for (const char* key : {UDPClient::DISCOVERY_ADDRESS_SETTING, UDPClient::ROBOT_PORT_SETTING, UDPClient::SCAN_PORT_SETTING,
                            UDPClient::LINK_PORT_SETTING})
        engine::Settings::delete_key(key);
}

TEST_F(RobotModePanels, TheSendingPanelFillsItsBarAndClosesASecondAfterTheRobotTookTheProgram) {
    ASSERT_TRUE(connect());
    int acknowledged = 0;
    // Counts the robot's acknowledgements. The wait below ends when the count is exactly one, and
    // that moment is the zero from which the closing times are measured.
    auto subscription = EventManager::OnDataOrProgramSentSuccessfully.add([&] { ++acknowledged; });
    editor->pointer().click("Editor_Canvas/Toolbar/Send");
    ASSERT_TRUE(harness.step_until([&] { return acknowledged == 1; }, 2));
    // The panel is switched off when it closes, not destroyed, so this reference and the text
    // below it can still be read afterwards.
    engine::SceneObject& panel = *registry().Sending_Panel;
    // Without a Percentage text this gives an empty string. Taking substr from position 0 of it is
    // still valid, so the comparison fails with a message and does not throw.
    auto bar_text = [&] { return panel.find_descendant("Percentage") ? panel.find_descendant("Percentage")->get_component<engine::ui::Text>()->text() : std::string(); };
    EXPECT_TRUE(panel.active_self());
    EXPECT_EQ(bar_text().substr(0, 2), "75") << bar_text();
    // 0.7 s after the acknowledgement the bar is full but the panel is still open.
    harness.step(0.7);
    EXPECT_TRUE(panel.active_self());
    EXPECT_EQ(bar_text().substr(0, 3), "100") << bar_text();
    // Now 1.1 s have passed since the acknowledgement, just over the second after which the panel
    // closes.
    harness.step(0.4);
    EXPECT_FALSE(panel.active_self());
    EXPECT_EQ(bar_text().substr(0, 1), "0") << "empty for the next send";
}

TEST_F(RobotModePanels, TheDevelopersTrialsReachTheRobotAsWriteDataAndChangeNoPanel) {
    ASSERT_TRUE(connect());
    UI_ManagerLWX& ui = *UI_ManagerLWX::instance;
    // One trial with the payload bytes it must produce. Bytes that are not listed are not checked,
    // so a case names just the fields its trial is about.
    struct Case {
        const char* name;
        std::function<void()> trial;
        std::vector<std::pair<std::size_t, int>> bytes;  // payload index and value
    };
    // Each trial sets only its own fields: the robot's live readings bring back the colours it
    // shows. Payload: 0 command, 1-3 rear/front-left/front-right IR, 4-5 line IR, 6-8 rear RGB,
    // 9-11 front RGB, 13-14 the buzzer's frequency, low byte first.
    const std::vector<Case> cases = {
        {"obstacle thresholds", [&] { ui.Debug_OnSetThresholds(33); }, {{0, 0}, {1, 33}, {2, 33}, {3, 33}}},
        // The packet builder always writes the line thresholds the robot's firmware expects.
        {"line thresholds", [&] { ui.Debug_OnSetThresholdsOnLineIR(40); }, {{4, 70}, {5, 70}}},
        {"buzzer in hertz", [&] { ui.Debug_OnSetBuzzer(440); }, {{13, 440 & 255}, {14, 440 >> 8}}},
        {"buzzer by note", [&] { ui.Debug_OnSetBuzzer(std::string("A5")); }, {{13, 880 & 255}, {14, 880 >> 8}}},
        {"front red", [&] { ui.Debug_SetFrontLightsRed(0); }, {{9, 255}, {10, 0}, {11, 0}}},
        {"front green", [&] { ui.Debug_SetFrontLightsRed(1); }, {{9, 0}, {10, 255}, {11, 0}}},
        {"front blue", [&] { ui.Debug_SetFrontLightsRed(2); }, {{9, 0}, {10, 0}, {11, 255}}},
        {"rear red", [&] { ui.Debug_SetFrontLightsRed(3); }, {{6, 255}, {7, 0}, {8, 0}}},
        {"rear green", [&] { ui.Debug_SetFrontLightsRed(4); }, {{6, 0}, {7, 255}, {8, 0}}},
        {"rear blue", [&] { ui.Debug_SetFrontLightsRed(5); }, {{6, 0}, {7, 0}, {8, 255}}},
        {"front off", [&] { ui.Debug_SetFrontLightsRed(98); }, {{9, 0}, {10, 0}, {11, 0}}},
        {"rear off", [&] { ui.Debug_SetFrontLightsRed(99); }, {{6, 0}, {7, 0}, {8, 0}}},
        {"another option writes the colours as they were", [&] { ui.Debug_SetFrontLightsRed(7); }, {{6, 0}, {9, 0}, {0, 0}}},
        {"play as a command", [&] { ui.Play_Program_On_Device(); }, {{0, 1}}},
        {"stop as a command", [&] { ui.Stop_Program_On_Device(); }, {{0, 2}}},
    };
    // The order of the cases matters, since they share one connection. The option that sets no
    // colour expects bytes 6 and 9 to be 0 because the two "off" cases before it left them so.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is taken just before the trial, so the new packet can be told from those of
        // earlier cases.
        const std::size_t before = writes().size();
        c.trial();
        ASSERT_TRUE(harness.step_until([&] { return writes().size() == before + 1; }, 1));
        // Gives the robot's OK time to come back, so that the panel checks below run after it has
        // been handled.
        harness.step(0.2);
        const std::vector<std::uint8_t> payload = writes().back();
        // For the buzzer, 440 is 1 * 256 + 184, so byte 13 is 184 and byte 14 is 1. The note A5 is
        // 880, or 3 * 256 + 112, giving 112 and 3.
        for (const auto& [index, value] : c.bytes) {
            // A payload that is too short ends the test here, before the next line would read past
            // its end.
            ASSERT_LT(index, payload.size());
            EXPECT_EQ(payload[index], value) << "byte " << index;
        }
        EXPECT_FALSE(shown(registry().Sending_Panel)) << "the robot's OK for a trial closes nothing";
        EXPECT_FALSE(shown(registry().LWX_FW_UpdatePanel));
    }
    EXPECT_EQ(engine::Settings::get_int("IR_FL_THRESHOLD", 0), 33);
    // The chosen 40 is stored although the packet carried 70, so the setting and the byte sent are
    // two different things for the line sensors.
    EXPECT_EQ(engine::Settings::get_int("IR_LINE_L_THRESHOLD", 0), 40);
}

// Adds what an update needs to the panels' fixture: a loopback server with the four images and a
// scripted flash tool, both reached through settings.
class RobotModeUpdate : public RobotModePanels {
protected:
    // The settings are stored before a test connects or accepts an offer, so the update asks the
    // loopback server and runs the fake tool.
    void SetUp() override {
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        engine::Settings::set_string(esptool_flash::kToolSetting, tool.path().string());
        // The first byte is a string of its own because a hex escape takes in every hex digit
        // after it: the b of "boot" and the f of "firmware" would become part of the number.
        serve("bootloader_dio_40m.bin", std::string("\xE9") + "boot");
        serve("partitions.bin", std::string("\xAA\x50") + "table");
        serve("boot_app0.bin", "app0");
        serve("firmware.bin", std::string("\xE9") + "firmware");
    }
    // The base class goes first so that a failed test still prints its log. Then the settings are
    // removed, since they name a server and a tool that go away with this fixture.
    void TearDown() override {
        RobotModePanels::TearDown();
        engine::Settings::delete_key(version_check::SERVER_SETTING);
        engine::Settings::delete_key(esptool_flash::kToolSetting);
    }
    void serve(const std::string& name, const std::string& body) { server.answer("/apps/quillan/firmware/" + name, 200, body); }

    // While the tool runs the virtual clock follows real time, so it never outruns the tool.
    bool run_until(const std::function<bool()>& condition) { return testing_support::frames_at_real_pace(harness, condition); }
    // Clicks go by path, so a page's button is addressed from wherever the page sits in the scene.
    // The page must be set, as it is followed without a check.
    std::string path_of(const engine::Ref<engine::SceneObject>& page, const std::string& child) const {
        return page->path() + "/" + child;
    }
    // The offer a newer firmware brings, taken.
    void offer_and_accept() {
        // Brings the offer up directly, so no newer version has to be served. The page is looked
        // for after a short step.
        UI_ManagerLWX::instance->Debug_ForceFWExists();
        harness.step(0.1);
        // An ASSERT leaves just this helper, not the test that called it. The test goes on and
        // fails again at its next wait.
        ASSERT_TRUE(shown(registry().LWX_FW_UpdatePanel));
        ASSERT_TRUE(shown(registry().LWX_FW_UpdateExists));
        editor->pointer().click(path_of(registry().LWX_FW_UpdateExists, "Update"));
        EXPECT_TRUE(shown(registry().LWX_FW_UpdateBegin));
        EXPECT_FALSE(shown(registry().LWX_FW_UpdateExists));
    }

    testing_support::HttpTestServer server;
    // The tool lives in the harness's folder. The harness belongs to a base class and is built
    // before this member, so its folder can be used here.
    FakeFlashTool tool{harness.root_folder() / "tools", "esptool"};
};

// Builds the tool's output for a good run: 0, 50 and 100 percent for each of four images, then one
// line for the verified hash, 13 lines in all. The four rounds match the four files served.
std::string flashes_all_four() {
    std::string script;
    for (int image = 0; image < 4; ++image)
        for (const int percent : {0, 50, 100}) script += FakeFlashTool::prints("Writing at 0x00001000... (" + std::to_string(percent) + " %)");
    return script + FakeFlashTool::prints("Hash of data verified.");
}

TEST_F(RobotModeUpdate, TheOfferFlashesThenInstallsForTwentySecondsAndEndsFinished) {
    // The script is set before the offer is accepted, since accepting is what leads to the tool
    // being run.
    tool.behave(flashes_all_four());
    ASSERT_TRUE(connect());
    offer_and_accept();
    // A quick tool may finish between two frames, and then the running page is never seen. Either
    // page ends this wait, and the picture is taken just when the running page was caught.
    ASSERT_TRUE(run_until([&] { return shown(registry().LWX_FW_UpdateRunning) || shown(registry().LWX_FW_UpdateInstalling); }));
    if (shown(registry().LWX_FW_UpdateRunning)) look("update");
    ASSERT_TRUE(run_until([&] { return shown(registry().LWX_FW_UpdateInstalling); }));
    EXPECT_FALSE(shown(registry().LWX_FW_UpdateRunning));
    EXPECT_EQ(registry().LWX_FW_Update_PercentageSlider->value(), 100);

    engine::SceneObject& installing = *registry().LWX_FW_UpdateInstalling;
    // The slider is reached by its place as child 1 of the page, and its label as child 0 of the
    // slider, so the layout of the page is part of what this test relies on.
    auto* slider = installing.child(1).get_component<engine::ui::Slider>();
    ASSERT_NE(slider, nullptr);
    auto text = [&] { return slider->object().child(0).get_component<engine::ui::Text>()->text(); };
    EXPECT_EQ(slider->value(), 0);
    // The tool is done, so plain virtual time is enough from here. The checks fall at 10.5, 19.5
    // and 20.5 s, half a second away from any whole one.
    harness.step(10.5);
    // The text gains 5 points per whole second and runs one step behind: 10 seconds passed give
    // 45, 19 give 90 and 20 give 95.
    EXPECT_EQ(text(), "45%");
    look("update-installing");
    harness.step(9);
    EXPECT_TRUE(installing.active_self()) << "the phase lasts 20 s";
    EXPECT_EQ(text(), "90%");
    harness.step(1);
    EXPECT_EQ(text(), "95%") << "the text stops short of 100";
    // This slider counts seconds, not percent, so full is the length of the phase. It can still be
    // read because the page is hidden, not destroyed.
    EXPECT_EQ(slider->value(), UI_ManagerLWX::INSTALL_SECONDS);
    EXPECT_FALSE(installing.active_self());
    EXPECT_TRUE(shown(registry().LWX_FW_UpdateFinished));
    editor->pointer().click(path_of(registry().LWX_FW_UpdateFinished, "Close"));
    EXPECT_FALSE(shown(registry().LWX_FW_UpdatePanel));
}

TEST_F(RobotModeUpdate, AFailedUpdateSaysWhyAndTryAgainStartsAnother) {
    // The tool writes a little, reports an error and exits with 2. That number must come through
    // to the error page's detail text.
    tool.behave(FakeFlashTool::prints("Writing at 0x00001000... (3 %)") + FakeFlashTool::prints_error("A fatal error occurred") +
                FakeFlashTool::exits(2));
    ASSERT_TRUE(connect());
    offer_and_accept();
    // Waits for the error page itself. The three checks after it make sure that no other page of
    // the update is left showing beside it.
    ASSERT_TRUE(run_until([&] { return shown(registry().LWX_FW_UpdateError); }));
    EXPECT_FALSE(shown(registry().LWX_FW_UpdateRunning));
    EXPECT_FALSE(shown(registry().LWX_FW_UpdateBegin));
    EXPECT_FALSE(shown(registry().LWX_FW_UpdateInstalling)) << "a failure is never shown as installing";
    const auto* reason = registry().LWX_FW_UpdateError->find_child("Detail")->get_component<engine::ui::Text>();
    EXPECT_NE(reason->text().find("status 2"), std::string::npos) << reason->text();
    const auto* message = registry().LWX_FW_UpdateError->find_child("Message")->get_component<engine::ui::Text>();
    // Compared with the function that makes the message, so its wording can change without this
    // test, but it must be the one for the flash step.
    EXPECT_EQ(message->text(), LWXUpdateFW::Failure_Message(LWXUpdateFW::Failed_Step::Flash));
    harness.step(0.2);
    look("update-failed");

    // The tool works the second time; the port is the robot's still.
    tool.behave(flashes_all_four());
    // The tool's new script had to be in place before this click, or the second run would fail
    // like the first. Retry goes straight to the beginning page without a new offer.
    editor->pointer().click(path_of(registry().LWX_FW_UpdateError, "Retry"));
    EXPECT_FALSE(shown(registry().LWX_FW_UpdateError));
    EXPECT_TRUE(shown(registry().LWX_FW_UpdateBegin));
    EXPECT_TRUE(run_until([&] { return shown(registry().LWX_FW_UpdateInstalling); }));
}

TEST_F(RobotModePanels, TheRobotsControlsOverlapNoOtherControlOfTheProgramArea) {
    ASSERT_TRUE(connect());
    // Rectangles are read right after this, so the layout is brought up to date first. Otherwise
    // they could still be those from before the connection changed the controls.
    engine::ui::refresh_layout();
    // Controls are measured whether they are shown or not. Play and Stop therefore may not share
    // one place, even though Stop is hidden while Play shows after connecting.
    const std::vector<std::string> ours = {"Play_Button_Robot", "Stop_Button_Robot", "Wifi_Button_Robot", "Settings_Button_Robot"};
    const std::vector<std::string> theirs = {"Drop_Panel/Viewport/BT_Connect", "Drop_Panel/Viewport/Graphs", "Drop_Panel/Viewport/Zoom",
                                             "Editor_Canvas/Ports/Robot_Live_Panel", "Robot_3D/Robot_3D_Controls/Robot_3D_Button"};
    // Nor the Start block with its repeat choice where a new program begins.
    const engine::ui::Rect start = engine::ui::rect_of(editor->start()).screen_rect();
    const engine::ui::Rect repeat = engine::ui::rect_of(*editor->start().find_descendant("Repeat_Program_Drd")).screen_rect();
    for (const std::string& name : ours) {
        const engine::ui::Rect mine = engine::ui::rect_of(harness.require("Robot_Controls/Controls/" + name)).screen_rect();
        EXPECT_FALSE(mine.overlaps(start)) << name << " over the Start block";
        EXPECT_FALSE(mine.overlaps(repeat)) << name << " over the repeat choice";
        for (const std::string& other : theirs)
            EXPECT_FALSE(mine.overlaps(engine::ui::rect_of(harness.require(other)).screen_rect())) << name << " over " << other;
        // A control overlaps itself, so its own name is skipped. Each pair of siblings is met
        // twice, once from either side.
        for (const std::string& sibling : ours)
            if (sibling != name)
                EXPECT_FALSE(mine.overlaps(engine::ui::rect_of(harness.require("Robot_Controls/Controls/" + sibling)).screen_rect()))
                    << name << " over " << sibling;
    }
}

}  // namespace
