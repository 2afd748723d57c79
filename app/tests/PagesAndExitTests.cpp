// The simulator screen's page switcher and the quit confirmation kept across scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "app/ExitScript.h"
#include "app/simulator/UIPageManager.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace {

// Builds a page manager with bare objects for its pages and icons, and compares what is active as
// a string of five digits.
class Pages : public ::testing::Test {
protected:
    void SetUp() override {
        harness.register_scene(0, "Simulator", [this] {
            pages = &engine::SceneObject::create("Pages").add_component<UIPageManager>();
            // Pairs each field with an object name through pointers to members. Every object is
            // hidden as it is assigned, so whatever shows after the first frame was turned on by
            // the manager.
            for (auto [field, name] : std::vector<std::pair<engine::Ref<engine::SceneObject> UIPageManager::*, const char*>>{
                     {&UIPageManager::HomePage, "Home"},
                     {&UIPageManager::PlayerPage, "Player"},
                     {&UIPageManager::ConfigPage, "Config"},
                     {&UIPageManager::Home_Icon, "HomeIcon"},
                     {&UIPageManager::Configuration_Icon, "ConfigIcon"}})
                (pages->*field = &engine::SceneObject::create(name))->set_active(false);
            auto& toggle_object = engine::ui::create_ui_object("Example");
            pages->HomePage_Example_Toggle = &toggle_object.add_component<engine::ui::Toggle>();
        });
        harness.load(0);
        harness.frames(1);
    }
    // What shows, in the order Home, Player, Config, HomeIcon, ConfigIcon.
    std::string shown() const {
        // For example, "00110" means the config page with the home icon, and "01011" the player
        // page with both icons.
        std::string out;
        for (const char* name : {"Home", "Player", "Config", "HomeIcon", "ConfigIcon"})
            out += harness.require(name).active_self() ? '1' : '0';
        return out;
    }

    testing_support::EngineHarness harness;
    UIPageManager* pages = nullptr;
};

TEST_F(Pages, OnePageAtATimeWithItsIcons) {
    EXPECT_EQ(shown(), "10000") << "the first frame shows home without icons";
    pages->OnClick_ConfigBtn();
    EXPECT_EQ(shown(), "00110");
    // Switched on while the config page shows, so that the check after leaving home can see it go
    // off.
    pages->HomePage_Example_Toggle->set_is_on(true);
    pages->OnClick_HomeBtn();
    EXPECT_EQ(shown(), "10000");
    pages->OnClick_ReplaceProgram();
    EXPECT_EQ(shown(), "01011");
    EXPECT_FALSE(pages->HomePage_Example_Toggle->is_on()) << "leaving home switches the example off";
    pages->OnClick_HomeBtn();
    pages->OnClick_HomeBtn();
    EXPECT_EQ(shown(), "10000") << "home again from home changes nothing";
    pages->OnClick_ReplaceProgram();
    // The player page is already the current one here. Asking for it again ends with the page
    // hidden and both icons left, unlike a second click on home, which changes nothing.
    pages->ChangeSimulatorPage(UIPage::PLAYER);
    EXPECT_EQ(shown(), "00011") << "the page already shown is shown, then hidden";
}

TEST(QuitConfirmation, AsksUntilAllowedAndStaysAcrossScenes) {
    testing_support::EngineHarness harness;
    ExitScript* exit = nullptr;
    harness.register_scene(0, "First", [&] {
        // The pointer is used after scene 1 has loaded, which works because the object is kept
        // across the load; the ASSERT below checks this before the pointer is used.
        exit = &engine::SceneObject::create("Exit").add_component<ExitScript>();
        // As a child of Exit, the panel is kept along with it and is found as "Exit/ExitPanel".
        exit->exitPanel = &engine::SceneObject::create("ExitPanel", &exit->object());
        exit->exitPanel->set_active(false);
    });
    harness.register_scene(1, "Second", [] {});
    harness.load(0);
    harness.frames(1);
    harness.load(1);
    harness.frames(1);
    ASSERT_NE(harness.find("Exit"), nullptr) << "kept across the load";

    // The first request is refused and opens the panel instead. ExitNo closes it with the engine
    // still running, and ExitYes then makes the engine quit without another request from the test.
    EXPECT_FALSE(engine::Application::quit());
    EXPECT_TRUE(harness.require("Exit/ExitPanel").active_self());
    exit->ExitNo();
    EXPECT_FALSE(harness.require("Exit/ExitPanel").active_self());
    EXPECT_FALSE(harness.engine().quitting());
    exit->ExitYes();
    EXPECT_TRUE(harness.engine().quitting());
}

}  // namespace
