// The ESP32 flashers through a fake esptool: progress lines read across the four images, the
// robot's images downloaded and checked from a loopback server before anything is flashed, and a
// run that counts as done only when the tool exited well after the flash was finished.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "FakeFlashTool.h"
#include "tools/tests/EsptoolScript.h"
#include "HttpTestServer.h"
#include "PtyPair.h"
#include "RealTimeWait.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "link/VersionCheck.h"
#include "tools/EsptoolFlash.h"
#include "tools/DFU_Update.h"
#include "tools/ESP32FirmwareUpdate.h"
#include "tools/LWXRepairUtilty.h"
#include "tools/tests/ShippedRepairImages.h"
#include "link/Manager.h"
#include "tools/LWXUpdateFW.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include <fstream>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;
using testing_support::FakeFlashTool;

// Both conditions are needed: a number at the start of the parentheses and a percent sign within
// them. Anything else gives no value, not zero, so that a stray line cannot pass for the start of
// an image.
TEST(EsptoolProgress, TheNumberInTheFirstParenthesesOfALineWithAPercentSign) {
    EXPECT_EQ(esptool_flash::progress_of("Writing at 0x00001000... (3 %)"), 3);
    // The second pair of parentheses must not disturb the value found in the first.
    EXPECT_EQ(esptool_flash::progress_of("Writing at 0x00010000... (100 %) (more)"), 100);
    // The tool's summary line also has a number in parentheses; without the percent sign it is no
    // progress.
    EXPECT_EQ(esptool_flash::progress_of("Wrote 16 bytes (3 compressed)"), std::nullopt);
    EXPECT_EQ(esptool_flash::progress_of("garbage (% x)"), std::nullopt);
    EXPECT_EQ(esptool_flash::progress_of("50 % done"), std::nullopt);
}

// The shapes of the tool's output: where the flash starts running, where it is finished, and the
// share shown across the four images.
TEST(EsptoolProgress, RunningStartsAtNineOrLessAndTheFlashIsFinishedAtAHundredWhileRunning) {
    // Each image is worth a quarter of the overall share. For 100, 100, 100, 3, 50 that is three
    // whole images and half of the fourth, (300 + 50) / 4 = 87.5, shown as 87; for 0, 40 it is 40
    // / 4 = 10. Until a value of 9 or less has been seen the share stays 0, however many images
    // have reached 100.
    const struct {
        const char* name;
        std::vector<int> percents;
        bool running, finished;
        int overall;
    } cases[] = {
        {"each image 0 to 100", {0, 50, 100, 0, 50, 100, 0, 50, 100, 0, 50, 100}, true, true, 100},
        {"the small images at once", {100, 100, 100, 3, 50, 100}, true, true, 100},
        {"only the small images so far", {100, 100, 100}, false, false, 0},
        {"the firmware half written", {100, 100, 100, 3, 50}, true, false, 87},
        {"a first value above 9", {50, 100}, false, false, 0},
        {"cut in the first image", {0, 40}, true, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        esptool_flash::Progress progress;
        // Each value goes in as a line of its own through one Progress object, because the result
        // depends on the order of the values and not just on the last one.
        for (const int percent : c.percents) progress.on_line("Writing at 0x00001000... (" + std::to_string(percent) + " %)");
        EXPECT_EQ(progress.updateRunning, c.running);
        // The change flag follows the running state: values read before the flash counts as
        // running do not raise it.
        EXPECT_EQ(progress.percentageChanged, c.running);
        EXPECT_EQ(progress.updateFinished, c.finished);
        EXPECT_EQ(progress.overall(), c.overall);
        // The raw value of the last line is kept even when the flash does not count as running:
        // after 100, 100, 100 it is 100 while the overall share is 0.
        EXPECT_EQ(progress.percentage, c.percents.back());
    }
}

using esptool_test::flashes_all_four;

// Drives LWXUpdateFW as the application does, through its begin event, and records the events it
// raises in return. The images come from the loopback server and the port from Dataset, so a test
// changes one of these, or the tool's behaviour, to provoke an end.
class RobotFlash : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        engine::Settings::set_string(esptool_flash::kToolSetting, tool.path().string());
        // The port is taken from this static, which outlives the fixture; TearDown clears it so
        // that the next test does not inherit a closed terminal.
        Dataset::portConnected = robot.slave_path();
        // The leading bytes are the signatures of an ESP32 image and of a partition table, which
        // the downloads are checked for. The signature is a separate literal because a hex escape
        // takes in every hex digit that follows: written as one, the "b" of "boot" would become
        // part of it.
        serve("bootloader_dio_40m.bin", std::string("\xE9") + "boot");
        serve("partitions.bin", std::string("\xAA\x50") + "table");
        // Carries no signature and is still accepted, so this file is not held to the check that
        // the firmware must pass.
        serve("boot_app0.bin", "app0");
        serve("firmware.bin", std::string("\xE9") + "firmware");
        flasher = &engine::SceneObject::create("LWXUpdateFW").add_component<LWXUpdateFW>();
        // The handlers write to members of the fixture, so their subscriptions are kept in the
        // fixture as well.
        subscriptions.push_back(EventManager::OnFWUpdatePercentageChanged.add([this](int value) { shares.push_back(value); }));
        subscriptions.push_back(EventManager::OnFWUpdateFinished.add([this] { ++finished; }));
        subscriptions.push_back(EventManager::OnFWUpdateRunning.add([this] { ++running; }));
        harness.frames(1);
    }
    void TearDown() override {
        Dataset::portConnected.clear();
        if (HasFailure())
            for (const std::string& line : harness.logs()) std::cerr << line << "\n";
    }

    void serve(const std::string& name, const std::string& body) { server.answer("/apps/quillan/firmware/" + name, 200, body); }

    bool run_until(const std::function<bool()>& condition) { return testing_support::frames_at_real_pace(harness, condition); }

    // The update from its begin event to its end: the downloads and the launch wait take 2.5 s.
    bool flash() {
        EventManager::Raise_OnFWUpdateBegin();
        // A tenth of a second past the 2.5 s, so on a good run the tool has been launched by now.
        // On a run that stopped earlier the flasher is no longer busy and the wait below returns
        // at once.
        harness.step(2.6);
        return run_until([&] { return !flasher->Busy(); });
    }

    // Declared first because the tool's initializer needs its root folder, and so destroyed after
    // the members that depend on it.
    testing_support::EngineHarness harness;
    testing_support::HttpTestServer server;
    testing_support::PtyPair robot;
    FakeFlashTool tool{harness.root_folder() / "tools", "esptool"};
    LWXUpdateFW* flasher = nullptr;
    std::vector<EventSubscription> subscriptions;
    std::vector<int> shares;
    int finished = 0;
    int running = 0;
};

TEST_F(RobotFlash, TheFourImagesAreFlashedOnTheRecordedPortAndTheBarFollowsTheTool) {
    for (const std::string& shape : {flashes_all_four(), esptool_test::flashes_small_images_at_once()}) {
        SCOPED_TRACE(shape);
        // Both shapes run in one fixture. Shares left from the first would end at 100 and break
        // the sorted check as soon as the second began lower, and the finish count would be 2.
        shares.clear();
        finished = 0;
        tool.behave(shape);
        ASSERT_TRUE(flash());
        EXPECT_EQ(finished, 1) << flasher->failure;
        EXPECT_GT(running, 0);
        // The images are flashed from the work folder they were downloaded to, on the port
        // recorded in Dataset.
        EXPECT_EQ(tool.arguments(), esptool_flash::Arguments(robot.slave_path(), esptool_flash::Work_Folder()));
        ASSERT_FALSE(shares.empty());
        EXPECT_EQ(shares.back(), 100);
        // The tool's own numbers fall back with each new image, so a rising series shows that the
        // event carries the share across all four images. Repeated values are allowed.
        EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
        // After a success the work folder is left for about a second, so its removal is checked
        // only after 1.1 s; after a failure it must be gone as soon as the flasher is idle.
        harness.step(1.1);
        EXPECT_FALSE(fs::exists(esptool_flash::Work_Folder()));
    }
}

TEST_F(RobotFlash, AnImageMissingOrUnsoundFlashesNothing) {
    // Each case is a small action on the server or the settings, run just before its flash.
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"not found", [&] { server.answer("/apps/quillan/firmware/partitions.bin", 404, "nope"); }},
        {"empty", [&] { serve("firmware.bin", ""); }},
        {"no ESP32 image", [&] { serve("firmware.bin", "MZ not an image"); }},
        {"no server", [&] { engine::Settings::set_string(version_check::SERVER_SETTING, ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ASSERT_TRUE(flash());
        EXPECT_EQ(finished, 0);
        EXPECT_FALSE(flasher->failure.empty());
        EXPECT_FALSE(fs::exists(esptool_flash::Work_Folder()));
    }
    // Checked after the loop, so a launch in any of the cases would show here.
    EXPECT_EQ(tool.runs(), 0);
}

TEST_F(RobotFlash, EveryOtherEndOfTheToolIsAFailure) {
    using esptool_test::prints_progress;
    // The 3 starts the flash and the 100 already marks it as finished for Progress. The cases
    // built on this therefore depend on the exit status or the crash to be recognised as failures.
    const std::string part_way = prints_progress({3, 100});
    const struct {
        const char* name;
        std::string behaviour;
    } cases[] = {
        {"fails part-way", part_way + FakeFlashTool::prints_error("A fatal error occurred: Failed to write") + FakeFlashTool::exits(2)},
        {"cut in the first image", prints_progress({0, 40})},
        {"the small images only", prints_progress({100, 100, 100})},
        {"no value of 9 or less", prints_progress({50, 100})},
        {"crashes", part_way + FakeFlashTool::crashes()},
        {"prints garbage", FakeFlashTool::prints("\x01 (x %) ((") + FakeFlashTool::exits(0)},
        {"all four then an error status", flashes_all_four() + FakeFlashTool::exits(1)},
    };
    // The finish count is not reset between the cases because none of them may raise it. Cases
    // without an explicit error status have to fail on their numbers alone: 0, 40 does not reach
    // 100, and 50, 100 has no value low enough to count as a start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tool.behave(c.behaviour);
        ASSERT_TRUE(flash());
        EXPECT_EQ(finished, 0);
        EXPECT_FALSE(flasher->failure.empty());
        EXPECT_FALSE(fs::exists(esptool_flash::Work_Folder()));
    }
}

TEST_F(RobotFlash, AHangingToolIsEndedAfterAMinuteOfSilence) {
    tool.behave(FakeFlashTool::prints("Writing at 0x00001000... (3 %)") + FakeFlashTool::hangs());
    EventManager::Raise_OnFWUpdateBegin();
    harness.step(2.6);
    // Waits until the tool's one line has been read, so that the silence is measured from there
    // and not from the launch.
    ASSERT_TRUE(run_until([&] { return running > 0; }));
    // Ends one second before the limit, where the tool must still be left alone; the next step
    // passes the limit by one second.
    harness.step(esptool_flash::kSilenceLimit - 1);
    EXPECT_TRUE(flasher->Busy());
    harness.step(2);
    ASSERT_TRUE(run_until([&] { return !flasher->Busy(); }));
    EXPECT_EQ(finished, 0);
    // The message has to say that nothing was heard from the tool, which tells a silent tool from
    // one that failed by itself.
    EXPECT_NE(flasher->failure.find("nothing"), std::string::npos);
}

TEST_F(RobotFlash, AMissingToolIsNamedAndNothingRuns) {
    // All four images are still served, which leaves the missing tool as the reason for the
    // failure.
    engine::Settings::set_string(esptool_flash::kToolSetting, (harness.root_folder() / "none" / "esptool").string());
    ASSERT_TRUE(flash());
    EXPECT_NE(flasher->failure.find("esptool"), std::string::npos);
    EXPECT_EQ(tool.runs(), 0);
}

// The repair panel flashes images from a local folder, so there is no server here; the port comes
// from the user's choice in the drop-down.
class RepairUtility : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::set_string(esptool_flash::kToolSetting, tool.path().string());
        engine::Settings::set_string("serial_ports_extra", robot.slave_path());
    }

    // Built on request and not in SetUp, so that a test can change the port setting before the
    // panel reads it. The references are all set before the first frame runs.
    LWXRepairUtilty& panel() {
        auto& object = engine::SceneObject::create("LWX_FW_RepairUtility");
        dropdown = &engine::SceneObject::create("Ports", &object).add_component<engine::ui::Dropdown>();
        slider = &engine::SceneObject::create("Slider", &object).add_component<engine::ui::Slider>();
        // Puts the slider on a percent scale, so its value can be compared directly with the
        // number the tool printed.
        slider->set_max_value(100);
        start = &engine::SceneObject::create("Start", &object).add_component<engine::ui::Button>();
        auto& repair = object.add_component<LWXRepairUtilty>();
        repair.comportsDropdown = dropdown;
        repair.downloadslider = slider;
        repair.startButton = start;
        repair.messageText = &engine::SceneObject::create("Message", &object).add_component<engine::ui::Text>();
        harness.frames(1);
        return repair;
    }

    testing_support::EngineHarness harness;
    repair_test::ShippedRepairImages images{harness.root_folder()};
    testing_support::PtyPair robot;
    FakeFlashTool tool{harness.root_folder() / "tools", "esptool"};
    engine::ui::Dropdown* dropdown = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Button* start = nullptr;
};

TEST_F(RepairUtility, ThePortListStartsWithNoChoiceAndStartWaitsForOne) {
    engine::Settings::set_string("serial_ports_extra", "");
    LWXRepairUtilty& repair = panel();
    // The expected size is taken from comPorts because the machine running the test may have
    // serial ports of its own. The extra entry is the "--" at index 0, which moves each port up by
    // one.
    ASSERT_EQ(dropdown->options().size(), 1u + repair.comPorts.size());
    EXPECT_EQ(dropdown->options()[0].text, "--");
    EXPECT_FALSE(start->interactable());
    // Called directly, past the disabled button: the method itself must refuse to start without a
    // chosen port. The 2 s that follow are longer than the launch wait in the next test.
    repair.UpdateFW();
    harness.step(2);
    EXPECT_EQ(tool.runs(), 0);
}

// Unlike the robot's flasher, this panel shows the raw number and not a share across the images,
// so the slider has to go back from 100 to 3.
TEST_F(RepairUtility, TheSliderFollowsEveryNumberTheToolPrints) {
    tool.behave(FakeFlashTool::prints("Writing at 0x00001000... (100 %)") + FakeFlashTool::prints("Writing at 0x00001000... (3 %)") +
                FakeFlashTool::hangs());
    LWXRepairUtilty& repair = panel();
    ASSERT_EQ(repair.comPorts.back(), robot.slave_path());
    // Port i sits at option i + 1, so the number of ports selects the last one, the terminal. With
    // a single port the options are "--" and that port, and the value is 1.
    dropdown->set_value(static_cast<int>(repair.comPorts.size()));
    EXPECT_TRUE(start->interactable());
    repair.UpdateFW();
    harness.step(1.1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (slider->value() != 3 && std::chrono::steady_clock::now() < deadline) harness.frame(0);
    EXPECT_EQ(slider->value(), 3);
    // The tool reads the images straight from the shipped folder, without a copy in a work folder.
    EXPECT_EQ(tool.arguments(), esptool_flash::Arguments(robot.slave_path(), LWXRepairUtilty::Images_Folder()));
    EXPECT_TRUE(repair.updateRunning());
}

// Places DFU_Update and ESP32FirmwareUpdate in one scene, because the recovery starts in the
// first, is tried by the second and returns to the first when the flash makes no progress.
class Esp32Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        engine::Settings::set_string(esptool_flash::kToolSetting, tool.path().string());
        // Leaves the older controllers' sweep no extra port to try, so once the board is handed
        // over it ends in the no-devices panel.
        engine::Settings::set_string("serial_ports_extra", "");
        Dataset::portConnected = board.slave_path();
        const std::string folder = "/apps/esp32/dorv/firmware/";
        // The literals are split after the signature so that the letters behind it are not read as
        // further hex digits; the compiler joins them afterwards.
        server.answer(folder + "bootloader_dio_40m.bin", 200, "\xE9" "boot");
        server.answer(folder + "partitions.bin", 200, "\xAA\x50" "table");
        server.answer(folder + "boot_app0.bin", 200, "app0");
        server.answer(folder + "firmware.bin", 200, "\xE9" "firmware");
        engine::SceneObject::create("Manager").add_component<Manager>()._isDorv = true;
        auto& recovery = engine::SceneObject::create("Recovery_Panel");
        for (const char* name : {"Please_Wait_Panel", "Updating_Panel", "Recovery_Error_Panel", "Recovery_Done_Panel", "No_Devices_Found_Panel"})
            engine::SceneObject::create(name, &recovery);
        dfu = &engine::SceneObject::create("DFU_Update").add_component<DFU_Update>();
        dfu->Recovery_Panel = &recovery;
        esp32 = &engine::SceneObject::create("ESP32FirmwareUpdate").add_component<ESP32FirmwareUpdate>();
        subscriptions.push_back(EventManager::OnESP32FWUpdateRunning.add([this] { ++running; }));
        harness.frames(1);
    }
    void TearDown() override {
        Dataset::portConnected.clear();
        if (HasFailure())
            for (const std::string& line : harness.logs()) std::cerr << line << "\n";
    }

    // The no-devices panel belongs to the older sweep, so seeing it active means that the ESP32
    // attempt was given up and the sweep has run.
    bool handed_over() const { return harness.require("Recovery_Panel/No_Devices_Found_Panel").active_self(); }

    testing_support::EngineHarness harness;
    testing_support::HttpTestServer server;
    testing_support::PtyPair board;
    FakeFlashTool tool{harness.root_folder() / "tools", "esptool"};
    DFU_Update* dfu = nullptr;
    ESP32FirmwareUpdate* esp32 = nullptr;
    std::vector<EventSubscription> subscriptions;
    int running = 0;
};

// The border lies between the cases of 1 % and 3 %: a flash that has reported no more than 1 %
// when the time-out comes is treated like one that printed nothing.
TEST_F(Esp32Recovery, AFlashWithoutProgressAfterSevenSecondsHandsTheBoardToTheOlderControllersSweep) {
    const struct {
        const char* name;
        std::string behaviour;
        bool hands_over;
    } cases[] = {
        {"no progress line", FakeFlashTool::hangs(), true},
        {"only 1 %", FakeFlashTool::prints("Writing at 0x00001000... (1 %)") + FakeFlashTool::hangs(), true},
        {"fails at once", FakeFlashTool::prints_error("A fatal error occurred: Failed to connect") + FakeFlashTool::exits(2), true},
        // Last: its tool goes on running.
        {"3 %", FakeFlashTool::prints("Writing at 0x00001000... (3 %)") + FakeFlashTool::hangs(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left this panel open, and handed_over would then be true before
        // anything had happened.
        harness.require("Recovery_Panel/No_Devices_Found_Panel").set_active(false);
        running = 0;
        tool.behave(c.behaviour);
        // The count before the start lets the second loop below tell this case's launch from those
        // of earlier cases.
        const int runs = tool.runs();
        dfu->Start_Recovery();
        // True as soon as Start_Recovery returns, before any frame: the recovery goes to the ESP32
        // flasher first.
        EXPECT_TRUE(esp32->ForceUpdate());
        // Until the tool starts, a second after the time-out was armed; then the clock stands
        // while the tool has real time to print, before it reaches the time-out.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!esp32->Tool_Running() && esp32->Busy() && std::chrono::steady_clock::now() < deadline) harness.frame(1.0 / 60.0);
        // The loop above also ends when the flasher gives up or the real deadline passes; this
        // stops the test unless the tool was in fact launched.
        ASSERT_TRUE(esp32->Tool_Running());
        while (tool.runs() == runs && std::chrono::steady_clock::now() < deadline) harness.frame(0);
        // A counted run shows that the script has begun, not that its line has arrived. These 300
        // ms of real time, with the virtual clock standing still, let the output be read before
        // the time-out is reached.
        const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < settle) harness.frame(0);
        // The time-out was armed before the launch, so stepping its full length and one second
        // more is certain to pass it.
        harness.step(ESP32FirmwareUpdate::kRecoveryTimeout + 1);
        EXPECT_EQ(handed_over(), c.hands_over);
        if (!c.hands_over) EXPECT_GT(running, 0);
        // After the hand-over the flasher must be idle; with real progress it stays busy, since
        // the hanging tool is still running.
        EXPECT_EQ(esp32->Busy(), !c.hands_over);
    }
}

TEST_F(Esp32Recovery, WithoutABoardNoAddressIsMadeAndNothingIsFlashed) {
    // The board's name is part of the download address, so without it there is nothing to ask the
    // server for, although all four images are being served.
    Manager::Instance->_isDorv = false;
    // Raises the begin event directly, without DFU_Update, so the refusal is the flasher's own and
    // must leave its reason in failure.
    EventManager::Raise_OnESP32FWUpdateBegin();
    harness.step(3);
    EXPECT_FALSE(esp32->Busy());
    EXPECT_EQ(tool.runs(), 0);
    EXPECT_FALSE(esp32->failure.empty());
}

}  // namespace
