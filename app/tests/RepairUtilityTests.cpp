// The controller's repair utility in the DORV editor, opened from the settings card: its port list
// shows the serial ports with "--" first, and a repair started with the mouse runs the fake
// esptool on the chosen port with the shipped images, the slider following its progress.
#include <gtest/gtest.h>

#include <string>

#include "BoardEditor.h"
#include "FakeFlashTool.h"
#include "PtyPair.h"
#include "RealTimeWait.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tools/EsptoolFlash.h"
#include "tools/LWXRepairUtilty.h"
#include "tools/tests/ShippedRepairImages.h"

namespace {

using testing_support::FakeFlashTool;

// The trailing slash lets a child's name be appended directly, as in kRepair + "Start"; the same
// string also finds the panel itself.
const std::string kRepair = "Editor_Panels/ESP32_FW_Update_Panel/Repair_Utility/";

class RepairUtilityInTheEditor : public ::testing::Test {
protected:
    // Both settings are written before the editor opens, so anything that reads them while the
    // editor is built already sees the fake tool and the pty.
    void SetUp() override {
        engine::Settings::set_string(esptool_flash::kToolSetting, tool.path().string());
        engine::Settings::set_string("serial_ports_extra", board.slave_path());
        open_board_editor(harness, ui, "DORV");
    }
    // Settings and phrases outlive the fixture, so the pty's path is taken out again before the
    // next test.
    void TearDown() override {
        PhraseStore::instance().clear();
        engine::Settings::set_string("serial_ports_extra", "");
    }

    void open_repair() {
        ui.click("Editor_Canvas/Toolbar/Settings");
        harness.frames(2);
        ui.click("Editor_Panels/Settings_Panel/Card/Repair");
        harness.frames(2);
    }
    engine::ui::Dropdown& ports() { return *harness.require(kRepair + "Ports").get_component<engine::ui::Dropdown>(); }
    float slider() { return harness.require(kRepair + "Progress").get_component<engine::ui::Slider>()->value(); }

    // The order matters: images, ui and tool are built from harness, so it must be constructed
    // first and destroyed last.
    testing_support::EngineHarness harness;
    repair_test::ShippedRepairImages images{harness.root_folder()};
    testing_support::UiDriver ui{harness};
    testing_support::PtyPair board;
    FakeFlashTool tool{harness.root_folder() / "tools", "esptool"};
};

TEST_F(RepairUtilityInTheEditor, TheSettingsCardOpensItWithTheSerialPortsAfterNoChoice) {
    open_repair();
    EXPECT_FALSE(harness.require("Editor_Panels/Settings_Panel").active_in_hierarchy());
    ASSERT_TRUE(harness.require(kRepair).active_in_hierarchy()) << harness.tree();
    for (const char* other : {"Update_Exists", "Update_Begin", "Update_Running", "Update_Finished"})
        EXPECT_FALSE(harness.require("Editor_Panels/ESP32_FW_Update_Panel/" + std::string(other)).active_self()) << other;
    // The machine may have serial ports of its own, so the test asks for at least two entries and
    // checks just the first and the last. It stops here if there are fewer, since front() and
    // back() need a filled list.
    ASSERT_GE(ports().options().size(), 2u);
    EXPECT_EQ(ports().options().front().text, "--");
    EXPECT_EQ(ports().options().back().text, board.slave_path());
    ui.click(kRepair + "Start");
    harness.step(2);
    // The two seconds stepped before this give a run started by mistake time to show.
    EXPECT_EQ(tool.runs(), 0) << "nothing is flashed while no port is chosen";
    ui.click(kRepair + "Close");
    harness.frames(2);
    EXPECT_FALSE(harness.require("Editor_Panels/ESP32_FW_Update_Panel").active_self());
}

TEST_F(RepairUtilityInTheEditor, ARepairFlashesTheChosenPortAndTheSliderFollows) {
    // The fake reports one percentage and then hangs, so the slider rests at 40 and is not
    // overtaken by the end of the run.
    tool.behave(FakeFlashTool::prints("Writing at 0x00001000... (40 %)") + FakeFlashTool::hangs());
    open_repair();
    // The pty is the last entry: with "--" and the pty alone the size is 2 and the index 1.
    ports().set_value(static_cast<int>(ports().options().size()) - 1);
    harness.frames(1);
    ui.click(kRepair + "Start");
    harness.step(1.1);
    ASSERT_TRUE(testing_support::frames_until(harness, [&] { return slider() == 40; }));
    // Comparing the whole argument list catches a wrong port as well as a wrong images folder.
    EXPECT_EQ(tool.arguments(), esptool_flash::Arguments(board.slave_path(), LWXRepairUtilty::Images_Folder()));
}

TEST_F(RepairUtilityInTheEditor, AFailedRepairSaysSo) {
    tool.behave(FakeFlashTool::prints("Writing at 0x00001000... (5 %)") + FakeFlashTool::exits(2));
    open_repair();
    ports().set_value(static_cast<int>(ports().options().size()) - 1);
    harness.frames(1);
    ui.click(kRepair + "Start");
    harness.step(1.1);
    auto& message = *harness.require(kRepair + "Message").get_component<engine::ui::Text>();
    // The text is polled because the tool's end is noticed some frames after it exits.
    ASSERT_TRUE(testing_support::frames_until(harness, [&] { return !message.text().empty(); }));
    EXPECT_NE(message.text().find("did not finish"), std::string::npos) << message.text();
}

}  // namespace
