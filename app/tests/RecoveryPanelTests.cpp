// The recovery of a board that no longer starts, in the DORV editor: opened from the settings
// card, its start control lets the ESP32 flasher try first (no esptool here, so it hands over at
// once), then sweeps the serial ports with the fake nrfutil and the packages of a loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "BoardEditor.h"
#include "FakeFlashTool.h"
#include "HttpTestServer.h"
#include "PtyPair.h"
#include "StoredZip.h"
#include "link/Manager.h"
#include "link/VersionCheck.h"
#include "engine/ui/Text.h"
#include "tools/DFU_Update.h"
#include "tools/EsptoolFlash.h"

namespace {

using testing_support::FakeFlashTool;

// Ends in a slash, so that a view's name can be appended directly.
const std::string kViews = "Editor_Panels/Recovery_DFU_Panel/Recovery_Panel/";

class RecoveryPanelInTheEditor : public ::testing::Test {
protected:
    // Points the program at a loopback server, a fake tool and a pseudo-terminal as the board. All
    // of it has to be in place before the editor opens in the last line.
    void SetUp() override {
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        engine::Settings::set_string(esptool_flash::kToolSetting, (harness.root_folder() / "none" / "esptool").string());
        engine::Settings::set_string(DFU_Update::kToolSetting, tool.path().string());
        // Adds the slave end of the pseudo-terminal to the ports, so the sweep has one to try
        // without any hardware.
        engine::Settings::set_string("serial_ports_extra", board.slave_path());
        // A small firmware package: the manifest names the two other entries, an image of 2000
        // bytes and its init data.
        const std::vector<std::uint8_t> zip = testing_support::zip_of(
            {{"manifest.json", R"({"manifest":{"application":{"bin_file":"app.bin","dat_file":"app.dat"}}})"},
             {"app.bin", std::string(2000, 'a')},
             {"app.dat", "init"}});
        // Both firmware folders answer with the same package, so the outcome does not depend on
        // which one the program asks for.
        for (const char* folder : {"firmware", "firmware_REV_B"})
            server.answer(std::string("/tolvarzuzadozo/") + folder + "/dorv/fw.zip", 200, std::string(zip.begin(), zip.end()));
        open_board_editor(harness, ui, "DORV");
    }
    // The server and the pseudo-terminal end with the fixture, so the settings that point to them
    // are emptied.
    void TearDown() override {
        PhraseStore::instance().clear();
        engine::Settings::set_string(version_check::SERVER_SETTING, "");
        engine::Settings::set_string("serial_ports_extra", "");
    }

    // Takes the user's way, through the toolbar and the settings card, with two frames after each
    // click for the panels to change.
    void open_recovery() {
        ui.click("Editor_Canvas/Toolbar/Settings");
        harness.frames(2);
        ui.click("Editor_Panels/Settings_Panel/Card/Recover");
        harness.frames(2);
    }
    bool shows(const std::string& view) { return harness.require(kViews + view).active_in_hierarchy(); }
    // The clock stands while the tool runs, so a real process is never outrun towards its time-out.
    bool sweep_until(const std::function<bool()>& condition) {
        // This limit is in real time and ends a hang. Program time moves separately, by what each
        // frame is given.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // A frame of 0 seconds still runs the program, so it can notice that the tool has
            // ended.
            harness.frame(DFU_Update::instance->Tool_Running() ? 0 : 1.0 / 60.0);
        }
        return true;
    }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    testing_support::HttpTestServer server;
    testing_support::PtyPair board;
    // Its folder lies under the harness's root, so it must be declared after the harness.
    FakeFlashTool tool{harness.root_folder() / "tools", "nrfutil"};
};

TEST_F(RecoveryPanelInTheEditor, StartSweepsThePortsAndTheBoardIsRestored) {
    // The lines a successful run prints, the progress on the error stream and the result on the
    // other.
    tool.behave(FakeFlashTool::prints_error("Selecting Object: type:2") +
                FakeFlashTool::prints_error("Streaming Data: len:1000 offset:0 crc:0x00000000") + FakeFlashTool::prints("Device programmed."));
    open_recovery();
    // Opening the recovery has to close the settings card it was opened from.
    EXPECT_FALSE(harness.require("Editor_Panels/Settings_Panel").active_in_hierarchy());
    ASSERT_TRUE(shows("Recovery_Instructions")) << harness.tree();
    ui.click(kViews + "Recovery_Instructions/Start");
    ASSERT_TRUE(sweep_until([&] { return shows("Recovery_Done_Panel"); })) << harness.tree();
    // One success is enough: the sweep must not start the tool again afterwards.
    EXPECT_EQ(tool.runs(), 1);
    // The expected list comes from the program's own Tool_Arguments, so this checks that the
    // downloaded package and the board's port were used, not how the command line is spelled.
    EXPECT_EQ(tool.arguments(), DFU_Update::Tool_Arguments((Manager::Firmware_Folder() / "fw.zip").string(), board.slave_path()));
    ui.click(kViews + "Recovery_Done_Panel/Close");
    harness.frames(2);
    EXPECT_FALSE(harness.require("Editor_Panels/Recovery_DFU_Panel").active_self());
}

TEST_F(RecoveryPanelInTheEditor, ABoardNowhereEndsWithNoDevicesAndOffersTheStartAgain) {
    // The tool runs but fails with exit code 1, which stands for a port where no board answers.
    tool.behave(FakeFlashTool::prints_error("no ping response after opening COM port") + FakeFlashTool::exits(1));
    open_recovery();
    ui.click(kViews + "Recovery_Instructions/Start");
    ASSERT_TRUE(sweep_until([&] { return shows("No_Devices_Found_Panel"); })) << harness.tree();
    EXPECT_FALSE(shows("Recovery_Done_Panel"));
    // Retry leads back to the instructions; the sweep does not begin again until Start is pressed.
    ui.click(kViews + "No_Devices_Found_Panel/Retry");
    harness.frames(2);
    EXPECT_TRUE(shows("Recovery_Instructions"));
}

// Without the tool the recovery says which one to install, as the update does, and offers the
// start again.
TEST_F(RecoveryPanelInTheEditor, AMissingToolIsNamed) {
    // Replaces the path from SetUp after the editor has opened, so the recovery has to read the
    // setting when it starts.
    engine::Settings::set_string(DFU_Update::kToolSetting, (harness.root_folder() / "nowhere" / "nrfutil").string());
    open_recovery();
    ui.click(kViews + "Recovery_Instructions/Start");
    ASSERT_TRUE(sweep_until([&] { return shows("Recovery_Tool_Missing"); })) << harness.tree();
    const std::string text = harness.require(kViews + "Recovery_Tool_Missing/Text").get_component<engine::ui::Text>()->text();
    EXPECT_NE(text.find("nrfutil"), std::string::npos) << text;
    EXPECT_FALSE(shows("Recovery_Error_Panel"));
    // The fake still exists in its own folder, so a count of 0 shows that the program did not fall
    // back to it.
    EXPECT_EQ(tool.runs(), 0);
    ui.click(kViews + "Recovery_Tool_Missing/Retry");
    harness.frames(2);
    EXPECT_TRUE(shows("Recovery_Instructions"));
}

TEST_F(RecoveryPanelInTheEditor, StopEndsTheSweepBeforeAnyPortIsTried) {
    open_recovery();
    ui.click(kViews + "Recovery_Instructions/Start");
    // Waits for the first view that offers Stop and presses it at once, while no port has been
    // tried.
    ASSERT_TRUE(sweep_until([&] { return shows("Please_Wait_Panel"); })) << harness.tree();
    ui.click(kViews + "Please_Wait_Panel/Stop");
    // Three seconds of program time in which a sweep that had not really stopped would go on to
    // start the tool.
    harness.step(3);
    EXPECT_TRUE(shows("No_Devices_Found_Panel"));
    EXPECT_EQ(tool.runs(), 0);
}

}  // namespace
