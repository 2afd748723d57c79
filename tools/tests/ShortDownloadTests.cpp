// A firmware image whose answer ends before the length its server announced: the controller's
// flash refuses it with the download's failure page and never runs the tool, even though the bytes
// that did arrive begin like a sound image. The loopback server announces more than it sends and
// then closes the connection.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "EngineHarness.h"
#include "FakeFlashTool.h"
#include "HttpTestServer.h"
#include "PtyPair.h"
#include "RealTimeWait.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"
#include "link/VersionCheck.h"
#include "tools/ESP32FirmwareUpdate.h"
#include "tools/EsptoolFlash.h"

namespace {

using testing_support::FakeFlashTool;

// Drives a whole controller flash from its begin event against a loopback server where three
// images are complete and the firmware is not. The server, tool path, port and panel are all set
// before the first frame, and the event is raised only after it. Frames then run until the flash
// is no longer busy. The outcome is read from the pages, the failure text, the request count, the
// tool's run count and the work folder.
TEST(ShortDownload, AnImageEndingBeforeItsAnnouncedLengthIsRefusedAndNothingIsFlashed) {
    testing_support::EngineHarness harness;
    testing_support::PtyPair board;
    FakeFlashTool tool{harness.root_folder() / "tools", "esptool"};
    const std::string folder = "/apps/esp32/dorv/firmware/";
    testing_support::HttpTestServer server;
    // The literal is split because a hex escape takes every hex digit after it, and the b of
    // "boot" is one.
    server.answer(folder + "bootloader_dio_40m.bin", 200, "\xE9" "boot");
    server.answer(folder + "partitions.bin", 200, "\xAA\x50" "table");
    server.answer(folder + "boot_app0.bin", 200, "app0");
    const std::string image = "\xE9" + std::string(4000, 'f');
    // Announces 4001 bytes and sends the first 100.
    server.answer_short(folder + "firmware.bin", image.substr(0, 100), image.size());
    engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
    engine::Settings::set_string(esptool_flash::kToolSetting, tool.path().string());
    Dataset::portConnected = board.slave_path();
    engine::SceneObject::create("Manager").add_component<Manager>()._isDorv = true;
    auto& panel = engine::SceneObject::create("ESP32_FW_Update_Panel");
    auto& running = engine::SceneObject::create("Update_Running", &panel);
    auto& failed = engine::SceneObject::create("Update_Failed", &panel);
    // Hidden at the start, so finding it active later means the flash showed it.
    failed.set_active(false);
    auto& flash = engine::SceneObject::create("ESP32FirmwareUpdate").add_component<ESP32FirmwareUpdate>();
    flash.Failed_Page = &failed;
    flash.Failure_Text = &engine::SceneObject::create("Message", &failed).add_component<engine::ui::Text>();
    harness.frames(1);

    EventManager::Raise_OnESP32FWUpdateBegin();
    harness.step(1.6);
    testing_support::frames_until(harness, [&] { return !flash.Busy(); });
    // This is static and would outlive the test; it is cleared before the first ASSERT, which
    // could leave the function early.
    Dataset::portConnected.clear();
    if (flash.Busy())
        for (const std::string& line : harness.logs()) std::cerr << line << "\n";
    ASSERT_FALSE(flash.Busy());
    // Exactly one request: the short answer is not fetched again.
    EXPECT_EQ(server.requests(folder + "firmware.bin"), 1);
    EXPECT_TRUE(failed.active_self());
    EXPECT_FALSE(running.active_self());
    EXPECT_EQ(flash.Failure_Text->text(), LWXUpdateFW::Failure_Message(LWXUpdateFW::Failed_Step::Download));
    EXPECT_NE(flash.failure.find("firmware.bin"), std::string::npos) << flash.failure;
    // Runs on past the failure so that a late start of the tool would be counted.
    harness.step(2);
    EXPECT_EQ(tool.runs(), 0);
    EXPECT_FALSE(std::filesystem::exists(esptool_flash::Work_Folder()));
}

}  // namespace
