// The recovery of a Sarvento board in its editor whose screen module waits in its bootloader: the
// recovery panel's start finds the screen on the serial port (the ESP32 flasher has no esptool
// here and gives way at once), the recovery panel closes and the screen's update panel uploads
// the image from a loopback server to the fake screen bootloader on a pty.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "BoardEditor.h"
#include "FakeScreenBootloader.h"
#include "HttpTestServer.h"
#include "PtyPair.h"
#include "RealTimeWait.h"
#include "link/Manager.h"
#include "link/VersionCheck.h"
#include "tools/DFU_Update.h"
#include "tools/EsptoolFlash.h"
#include "tools/Protocol.h"
#include "tools/tests/ScreenHexText.h"

namespace {

const std::string kRecovery = "Editor_Panels/Recovery_DFU_Panel";
const std::string kScreen = "Editor_Panels/Screen_Update_Panel";

using screen_test::hex_of;

class ScreenRecoveryInTheEditor : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        engine::Settings::set_string(esptool_flash::kToolSetting, (harness.root_folder() / "none" / "esptool").string());
        engine::Settings::set_string("serial_ports_extra", screen_pty.slave_path());
        open_board_editor(harness, ui, "Sarvento");
        // The board told its revision when it last connected.
        Manager::HARDWARE_VERSION = _hardware_revision::ORVAN;
    }
    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : harness.logs()) std::cerr << line << "\n";
        PhraseStore::instance().clear();
        engine::Settings::set_string(version_check::SERVER_SETTING, "");
        engine::Settings::set_string("serial_ports_extra", "");
    }

    // The link opens each port and asks its question on a thread of its own, which a busy machine can
    // hold up for a while: the clock never runs ahead of real time, so every answer is in time.
    bool run_until(const std::function<bool()>& condition) {
        return testing_support::frames_at_real_pace(harness, condition, std::chrono::seconds(30));
    }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    testing_support::HttpTestServer server;
    testing_support::PtyPair screen_pty;
    testing_support::FakeScreenBootloader screen{screen_pty};
};

TEST_F(ScreenRecoveryInTheEditor, StartFindsTheScreenInItsBootloaderAndItsUpdateRestoresIt) {
    std::vector<std::uint8_t> image(260);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 3);
    server.answer("/tolvarzuzadozo/firmware/sarvento/screenfw.hex", 200, hex_of(image));
    ui.click("Editor_Canvas/Toolbar/Settings");
    harness.frames(2);
    ui.click("Editor_Panels/Settings_Panel/Card/Recover");
    harness.frames(2);
    ui.click(kRecovery + "/Recovery_Panel/Recovery_Instructions/Start");
    ASSERT_TRUE(run_until([&] { return screen.image().has_value(); }));
    ASSERT_TRUE(run_until([&] { return harness.require(kScreen + "/Pages/Finished").active_in_hierarchy(); })) << harness.tree();
    EXPECT_EQ(screen.image(), image);
    EXPECT_FALSE(harness.require(kRecovery).active_self());
    EXPECT_TRUE(DFU_Update::instance->_is_recovering_screen);
    EXPECT_FALSE(DFU_Update::instance->performing_recovery);
}

}  // namespace
