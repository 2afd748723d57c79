// The update check between the splash and the main menu against a download server on loopback:
// which published versions are offered, and that every failure goes on to the main menu.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "EngineHarness.h"
#include "RealTimeWait.h"
#include "FakeTools.h"
#include "HttpTestServer.h"
#include "UiDriver.h"
#include "app/SceneFlow.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tools/Updater_Custom.h"

namespace {

// The tests serve the version text under this path, while the "firmware_server" setting holds just
// the server's base address. The folder part is also the download page that the offer opens.
constexpr const char* kVersionPath = "/tolvarzuzadozo/linux/version.txt";

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        PhraseStore::instance().clear();
        register_application_scenes(harness.engine());
        engine::Settings::set_string("firmware_server", server.url(""));
    }
    void TearDown() override { PhraseStore::instance().clear(); }

    // The update scene with the installed version given; answered checks get a time-out far past
    // any machine's delay, so only the server's answer decides.
    Updater_Custom& enter(const std::string& installed, double timeout = 1e6) {
        // The scene is loaded first so that instance is the updater of this load; version and
        // time-out are then set before the test runs further frames. The server's answer has to be
        // set up before this call.
        harness.load(Update_Scene);
        Updater_Custom* updater = Updater_Custom::instance;
        updater->public_objects.VERSION_LINUX = installed;
        updater->version_timeout = timeout;
        return *updater;
    }
    // The answer comes over a real socket, so the number of frames it takes is not fixed. Delays
    // that the program itself sets are tested with harness.step instead.
    bool run_until(const std::function<bool()>& condition) { return testing_support::frames_until(harness, condition); }
    bool offer_shown() { return harness.require("Update_Canvas/Card/Update_Btn").active_self(); }
    bool in_main_menu() { return engine::Scenes::active_name() == "MainMenu"; }
    std::string text_at(const std::string& path) { return harness.require(path).get_component<engine::ui::Text>()->text(); }

    // Declared before the harness and so destroyed after it: the server is still there while the
    // engine shuts down.
    testing_support::HttpTestServer server;
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
};

struct Case {
    const char* installed;
    const char* published;
    bool offered;
};

TEST_F(UpdateCheck, OnlyAHigherDottedVersionIsOffered) {
    // Spaces and line ends around the version are ignored and a missing part counts as 0, so " 0.1
    // \r\n" equals 0.1.0. The first part that differs decides: for 2.5 against 2.4.99, 5 beats 4
    // and the 99 no longer matters.
    const Case cases[] = {
        {"0.1.0", "0.2.0", true},
        {"1.9", "1.10", true},    // compared part by part, not as the number 1.9 against 1.1
        {"0.1.0", "0.1.0", false},
        {"0.1.0", " 0.1 \r\n", false},
        {"1.10", "1.9", false},   // an older version with a two-digit part is no update
        {"2.5", "2.4.99", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " against " + c.published);
        server.answer(kVersionPath, 200, c.published);
        enter(c.installed);
        if (c.offered) {
            ASSERT_TRUE(run_until([this] { return offer_shown(); }));
            EXPECT_TRUE(harness.require("Update_Canvas/Card/NoUpdate_Btn").active_self());
            EXPECT_EQ(text_at("Update_Canvas/Card/Title_Txt"), "A new version is ready to download.");
            harness.step(5);
            EXPECT_EQ(engine::Scenes::active_name(), "Update") << "the offer waits for the user";
        } else {
            // Without an offer the scene goes on by itself: first the panel for the next scene
            // shows, then the main menu follows within 1.1 seconds.
            ASSERT_TRUE(run_until([this] { return harness.require("Update_Canvas/Card/Loading_Next_Scene_Panel").active_self(); }));
            EXPECT_EQ(text_at("Update_Canvas/Card/Title_Txt"), "You have the newest version.");
            EXPECT_FALSE(offer_shown());
            harness.step(1.1);
            EXPECT_TRUE(in_main_menu());
        }
        // The installed version is stored whether or not a newer one is offered.
        EXPECT_EQ(engine::Settings::get_string("SoftwareVersion"), c.installed);
    }
}

TEST_F(UpdateCheck, TheOfferOpensTheDownloadPageAndQuitsOrGoesOn) {
    testing_support::FakeTools tools(harness.root_folder() / "bin");
    server.answer(kVersionPath, 200, "9.0");
    enter("0.1.0");
    ASSERT_TRUE(run_until([this] { return offer_shown(); }));
    EXPECT_EQ(text_at("Update_Canvas/Card/Version_Compare_Txt"), "v.0.1.0/9.0");
    ui.click("Update_Canvas/Card/Update_Btn");
    // The list is compared only once it has an entry, because the page is not expected to be
    // opened within the click itself.
    ASSERT_TRUE(run_until([&tools] { return !tools.opened().empty(); }));
    EXPECT_EQ(tools.opened(), std::vector<std::string>{server.url("/tolvarzuzadozo/linux/")});

    // The scene is entered again because the first offer has been used up by the click on
    // Update_Btn.
    enter("0.1.0");
    ASSERT_TRUE(run_until([this] { return offer_shown(); }));
    ui.click("Update_Canvas/Card/NoUpdate_Btn");
    // Brackets the pause after declining: still in the update scene at 1.9 seconds, in the main
    // menu at 2.1.
    harness.step(1.9);
    EXPECT_EQ(engine::Scenes::active_name(), "Update");
    harness.step(0.2);
    EXPECT_TRUE(in_main_menu());
}

TEST_F(UpdateCheck, AnUnreadableOrMissingFileGoesOnToTheMainMenuAtOnce) {
    struct Answer {
        int status;
        const char* body;
    };
    // The bodies sent with 404 and 500 are well-formed versions above 0.1.0, so the status alone
    // must rule them out. With status 200 the text itself is at fault: a web page, nothing at all,
    // or an empty part between two dots.
    for (const Answer& answer : {Answer{200, "<html>Sign in to the network</html>"}, Answer{200, ""}, Answer{200, "1..2"},
                                 Answer{404, "1.0"}, Answer{500, "99.0"}}) {
        SCOPED_TRACE(std::to_string(answer.status) + " " + answer.body);
        server.answer(kVersionPath, answer.status, answer.body);
        enter("0.1.0");
        ASSERT_TRUE(run_until([this] { return in_main_menu(); }));
        EXPECT_TRUE(harness.logged(answer.status == 200 ? "The version file names no version" : "The version file cannot be fetched"));
    }
}

TEST_F(UpdateCheck, AServerThatDoesNotAnswerInTimeIsLeftBehind) {
    server.stall(kVersionPath);
    enter("0.1.0", 4.0);
    harness.frames(2);
    // Waits in real time until the request has reached the server, so that the time-out is tested
    // on a request under way and not on one still to be sent.
    ASSERT_TRUE(server.wait_until_stalling(std::chrono::seconds(10)));
    const double asked = engine::Time::unscaled_time();
    // 3.8 seconds lie just under the time-out of 4, and the further second allowed below reaches
    // past it, so the change of scene has to fall between 3.8 and 4.8.
    harness.step(3.8);
    EXPECT_EQ(engine::Scenes::active_name(), "Update");
    ASSERT_TRUE(harness.step_until([this] { return in_main_menu(); }, 1.0));
    EXPECT_GE(engine::Time::unscaled_time() - asked, 3.8);
    EXPECT_TRUE(server.wait_until_hung_up(std::chrono::seconds(10))) << "the request is dropped";
}

TEST_F(UpdateCheck, WithoutAServerTheSplashLeadsStraightToTheMainMenu) {
    // Removes the address that SetUp stored; with no server set, the main menu has to follow the
    // splash within 2.2 seconds.
    engine::Settings::delete_key("firmware_server");
    harness.load(Splash_Scene);
    harness.step(2.0);
    ASSERT_TRUE(harness.step_until([this] { return in_main_menu(); }, 0.2));
    EXPECT_TRUE(harness.logged("No download server is set"));
    // Here enter is not used, so the stored version is the application's own.
    EXPECT_EQ(engine::Settings::get_string("SoftwareVersion"), engine::Application::version());
}

}  // namespace
