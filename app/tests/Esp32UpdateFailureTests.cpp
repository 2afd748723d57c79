// The ESP32 controller's update pages in the DORV editor when the update fails: the failure page
// takes the place of the page the update had reached, says what failed in the child's language
// with the reason in small print, and its "Try again" runs the update once more. The images come
// from a loopback server, the fake esptool works on a pty. Each failure page is also written as a
// PNG (into ZZ_SCREENSHOT_DIR when set) to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BoardEditor.h"
#include "FakeFlashTool.h"
#include "HttpTestServer.h"
#include "PtyPair.h"
#include "RealTimeWait.h"
#include "TextContrast.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "link/VersionCheck.h"
#include "testing/Screenshot.h"
#include "tools/EsptoolFlash.h"
#include "tools/LWXUpdateFW.h"
#include "tools/tests/EsptoolScript.h"

namespace {

using testing_support::FakeFlashTool;

// Runs the ESP32 update inside a whole editor and checks which page the child ends up on. The
// fixture puts the server, the tool and the port in place before an editor opens. A test then
// chooses how the tool or the server behaves, opens the editor, raises the event that offers the
// update and presses the button. The download and the tool take real time, so the tests run frames
// until an end page shows, and then read its texts and the tool's record of its runs.
const std::string kPanel = "Editor_Panels/ESP32_FW_Update_Panel/";

using esptool_test::flashes_all_four;

class Esp32UpdateFailure : public ::testing::Test {
protected:
    void SetUp() override {
        // Real font measurements, set before an editor is opened, are what give the fit checks in
        // look_at their meaning.
        engine::ui::TextMeasurer::set_current(std::make_shared<engine::render::TtfTextMeasurer>(fonts));
        engine::Settings::set_string(version_check::SERVER_SETTING, server.url(""));
        engine::Settings::set_string(esptool_flash::kToolSetting, tool.path().string());
        Dataset::portConnected = board.slave_path();
        // The string is joined from two parts because a hex escape takes in every hex digit that
        // follows: written as one literal, the b of "boot" would become part of the escape. The
        // same goes for the f of "firmware" below.
        serve("bootloader_dio_40m.bin", std::string("\xE9") + "boot");
        serve("partitions.bin", std::string("\xAA\x50") + "table");
        serve("boot_app0.bin", "app0");
        serve("firmware.bin", std::string("\xE9") + "firmware");
    }
    // The port, the phrases, the language and the measurer are shared by the whole process, so
    // without this the next test would start with them.
    void TearDown() override {
        Dataset::portConnected.clear();
        PhraseStore::instance().clear();
        engine::Settings::set_int("lang", 0);
        engine::ui::TextMeasurer::set_current(nullptr);
    }

    // A later call for the same name has to replace the earlier answer; a test relies on this to
    // turn one good image into an error.
    void serve(const std::string& name, const std::string& body, int status = 200) {
        server.answer("/apps/esp32/dorv/firmware/" + name, status, body);
    }

    void open_editor(int language) {
        // The language is stored first, so that the editor already finds it while it opens.
        engine::Settings::set_int("lang", language);
        open_board_editor(harness, ui, "DORV");
    }

    bool run_until(const std::function<bool()>& condition) { return testing_support::frames_at_real_pace(harness, condition); }

    // The offer's "Update", as the child presses it.
    void update() {
        // Raising the event directly means no version check has to find an update first. The two
        // frames let the offer show before its button is clicked.
        EventManager::Raise_OnESP32FWUpdateExists();
        harness.frames(2);
        ui.click(kPanel + "Update_Exists/Update");
        harness.step(2.6);
    }

    // Asks for the whole hierarchy, so a page left active inside a closed panel does not count as
    // shown.
    bool shows(const std::string& page) const { return harness.require(kPanel + page).active_in_hierarchy(); }
    std::string text(const std::string& path) const {
        return harness.require(kPanel + path).get_component<engine::ui::Text>()->plain_text();
    }

    // The failure page as it shows: every text fits its box and is readable, and a PNG to look at.
    void look_at(const std::string& name) {
        // Boxes and lines are measured below, so the layout has to be current first.
        engine::ui::refresh_layout();
        for (auto* text : harness.require(kPanel + "Update_Failed").get_components_in_children<engine::ui::Text>()) {
            const auto box = engine::ui::rect_of(text->object()).rect();
            float widest = 0;
            for (const auto& line : text->lines()) widest = std::max(widest, line.width);
            // Half a pixel is allowed for rounding. In height, three lines of 20 need 60 and still
            // pass in a box of 59.5.
            EXPECT_LE(widest, box.width + 0.5f) << "\"" << text->plain_text() << "\" at " << text->object().path();
            EXPECT_LE(text->line_height() * static_cast<float>(text->lines().size()), box.height + 0.5f)
                << "\"" << text->plain_text() << "\" at " << text->object().path();
        }
        for (const auto& shown : testing_support::text_contrasts())
            EXPECT_GE(shown.ratio, 4.5f) << "\"" << shown.words << "\" is hard to read at " << shown.path;
        const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
        // Without the variable the picture goes into the harness's root folder. The parentheses
        // are needed, since the conditional operator binds more loosely than the slash.
        const auto file = (folder ? std::filesystem::path(folder) : harness.root_folder()) / (name + ".png");
        EXPECT_TRUE(testing_support::screenshot(file).has_value()) << file;
    }

    std::shared_ptr<engine::render::FontLibrary> fonts = std::make_shared<engine::render::FontLibrary>();
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    testing_support::HttpTestServer server;
    testing_support::PtyPair board;
    // Works in the harness's root folder, so it is declared after the harness.
    FakeFlashTool tool{harness.root_folder() / "tools", "esptool"};
};

TEST_F(Esp32UpdateFailure, AFlashFailingPartWaySaysWhatFailedAndTryAgainRunsTheUpdateOnceMore) {
    // The tool gets as far as 30 %, writes an error and ends with status 2, the number the small
    // print must show.
    tool.behave(FakeFlashTool::prints("Writing at 0x00001000... (30 %)") +
                FakeFlashTool::prints_error("A fatal error occurred: Failed to write") + FakeFlashTool::exits(2));
    open_editor(0);
    update();
    ASSERT_TRUE(run_until([&] { return shows("Update_Failed"); })) << harness.tree();
    for (const char* other : {"Update_Exists", "Update_Begin", "Update_Running", "Update_Finished"}) EXPECT_FALSE(shows(other)) << other;
    EXPECT_EQ(text("Update_Failed/Message"), LWXUpdateFW::Failure_Message(LWXUpdateFW::Failed_Step::Flash));
    // Comparing with Failure_Message alone would also pass if that function returned the wrong
    // words, so part of the sentence is checked as well.
    EXPECT_NE(text("Update_Failed/Message").find("could not be written"), std::string::npos);
    EXPECT_NE(text("Update_Failed/Detail").find("status 2"), std::string::npos);
    look_at("esp32-update-failed-0");

    // The tool's behaviour is swapped before Retry is clicked, so the second run finds a tool that
    // works.
    tool.behave(flashes_all_four());
    ui.click(kPanel + "Update_Failed/Retry");
    harness.step(2.6);
    ASSERT_TRUE(run_until([&] { return shows("Update_Finished"); })) << harness.tree();
    EXPECT_FALSE(shows("Update_Failed"));
    // The failed run counts too: one failure and one retry make two.
    EXPECT_EQ(tool.runs(), 2);
    EXPECT_EQ(tool.arguments(), esptool_flash::Arguments(board.slave_path(), esptool_flash::Work_Folder()));
}

TEST_F(Esp32UpdateFailure, AFailedDownloadIsToldInTheChildsLanguageAndNothingIsFlashed) {
    // Replaces one of the four images set up by the fixture; the other three still arrive.
    serve("firmware.bin", "gone", 404);
    // Each round opens an editor of its own, since the language is stored before opening.
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        open_editor(language);
        update();
        ASSERT_TRUE(run_until([&] { return shows("Update_Failed"); })) << harness.tree();
        const std::string message = text("Update_Failed/Message");
        EXPECT_EQ(message, LWXUpdateFW::Failure_Message(LWXUpdateFW::Failed_Step::Download));
        // Language 1 must give the Portuguese word and 2 the Spanish one, which shows that the
        // message is really translated.
        EXPECT_NE(message.find(language == 1 ? "descarregar" : "descargar"), std::string::npos) << message;
        EXPECT_NE(text("Update_Failed/Detail").find("firmware.bin"), std::string::npos);
        look_at("esp32-update-failed-" + std::to_string(language));
    }
    // Counted after both rounds: one missing image is enough to keep the tool from being started.
    EXPECT_EQ(tool.runs(), 0);
}

TEST_F(Esp32UpdateFailure, TheBoardsPortIsFlashedEvenThoughItsLinkForgetsItWhenItLetsGo) {
    // The ESP32 link clears the port's name as it closes the port for the tool.
    EventSubscription forgets = EventManager::OnDeviceDisconnected.add([] { Dataset::portConnected.clear(); });
    tool.behave(flashes_all_four());
    open_editor(0);
    update();
    // Waiting for either end page lets a failure end the wait at once instead of running into the
    // time limit.
    ASSERT_TRUE(run_until([&] { return shows("Update_Finished") || shows("Update_Failed"); })) << harness.tree();
    EXPECT_TRUE(shows("Update_Finished"));
    // The expected port comes from the pty, because Dataset::portConnected is empty by now; the
    // update must have kept the name from before the disconnect.
    EXPECT_EQ(tool.arguments(), esptool_flash::Arguments(board.slave_path(), esptool_flash::Work_Folder()));
}

}  // namespace
