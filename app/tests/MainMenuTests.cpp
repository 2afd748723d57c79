#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "app/Set_Main_Menu_Buttons.h"
#include "app/shared/MainMenuLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"

namespace {

// Splash 0, menu 1, editor 2, robot 3: only the menu has content here.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        harness.register_scene(0, "Splash", [] {});
        harness.register_scene(1, "MainMenu", [this] {
            auto& object = engine::SceneObject::create("MainMenuLoader");
            auto& menu = object.add_component<MainMenuLoader>();
            menu.Agreement_Panel = &engine::SceneObject::create("Agreement_Panel", &object);
            menu.Language_Panel = &engine::SceneObject::create("Language_Panel", &object);
            menu.Loading_Panel = &engine::SceneObject::create("Loading_Panel", &object);
            for (auto* panel : {&menu.Agreement_Panel, &menu.Language_Panel, &menu.Loading_Panel}) (*panel)->set_active(false);
            buttons = &engine::SceneObject::create("Buttons").add_component<Set_Main_Menu_Buttons>();
        });
        harness.register_scene(2, "Editor", [] {});
        harness.register_scene(3, "LWX_Robot", [] {});
    }
    void TearDown() override { engine::Application::set_arguments({}); }

    void open_menu() {
        harness.load(1);
        harness.frames(1);
    }
    bool panel_shown(const char* name) { return harness.require("MainMenuLoader/" + std::string(name)).active_self(); }

    testing_support::EngineHarness harness;
    Set_Main_Menu_Buttons* buttons = nullptr;
};

TEST_F(MainMenu, FirstRunPanelsShowOnceAndTheAgreementUntilAccepted) {
    open_menu();
    EXPECT_TRUE(panel_shown("Agreement_Panel"));
    EXPECT_TRUE(panel_shown("Language_Panel"));
    EXPECT_EQ(engine::Settings::get_int("Language_Set"), 1);

    // Next start of the program, without a choice made.
    engine::SceneObject::destroy_immediate(*engine::SceneObject::find("MainMenuLoader", true));
    harness.frames(1);
    open_menu();
    EXPECT_TRUE(panel_shown("Agreement_Panel"));
    EXPECT_FALSE(panel_shown("Language_Panel"));

    MainMenuLoader::instance->Agree();
    EXPECT_FALSE(panel_shown("Agreement_Panel"));
    engine::Settings::reload();
    EXPECT_EQ(engine::Settings::get_int("License_Agreement"), 1);
}

TEST_F(MainMenu, TheLoaderOutlivesSceneLoadsAndASecondOneGoes) {
    open_menu();
    MainMenuLoader* first = MainMenuLoader::instance;
    first->_is_VEKA = true;
    harness.load(2);
    harness.frames(1);
    EXPECT_EQ(MainMenuLoader::instance, first);
    harness.load(1);
    harness.frames(2);
    EXPECT_EQ(MainMenuLoader::instance, first);
    EXPECT_TRUE(first->_is_VEKA);
    EXPECT_EQ(engine::SceneObject::find_all_with_tag("Untagged", true).size() > 0, true);
    int loaders = 0;
    for (engine::SceneObject* root : engine::SceneObject::roots()) loaders += root->get_component<MainMenuLoader>() != nullptr;
    EXPECT_EQ(loaders, 1);
}

TEST_F(MainMenu, BoardButtonsWriteEveryEditionFlagAndLoadTheirScene) {
    struct Case {
        int option;
        bool kalmo, dorv, veka, sarvento, blue;
        int scene;
    };
    const Case cases[] = {
        {0, false, true, false, false, false, 2}, {1, false, false, true, false, false, 2},
        {2, false, false, false, true, false, 2}, {3, true, true, false, false, false, 2},
        {4, false, false, false, false, false, 3}, {5, false, true, false, false, true, 2},
    };
    for (const Case& c : cases) {
        open_menu();
        MainMenuLoader& menu = *MainMenuLoader::instance;
        menu._is_SARVENTO = menu._is_VEKA = menu._blue_DORV = true;  // left from an earlier choice
        buttons->Set_Device(c.option);
        harness.frames(3);
        EXPECT_EQ(engine::Scenes::active_index(), c.scene) << c.option;
        EXPECT_EQ(menu._is_KALMO, c.kalmo) << c.option;
        EXPECT_EQ(menu._is_DORV, c.dorv) << c.option;
        EXPECT_EQ(menu._is_VEKA, c.veka) << c.option;
        EXPECT_EQ(menu._is_SARVENTO, c.sarvento) << c.option;
        EXPECT_EQ(menu._blue_DORV, c.blue) << c.option;
    }
}

TEST_F(MainMenu, AnOptionAboveFiveKeepsTheFlagsButBlueDorv) {
    open_menu();
    MainMenuLoader& menu = *MainMenuLoader::instance;
    menu._is_VEKA = menu._blue_DORV = true;
    buttons->Set_Device(9);
    harness.frames(3);
    EXPECT_EQ(engine::Scenes::active_index(), 2);
    EXPECT_TRUE(menu._is_VEKA);
    EXPECT_FALSE(menu._blue_DORV);
}

TEST_F(MainMenu, CommandLineFileExtensionPicksTheBoard) {
    struct Case {
        const char* argument;
        int scene;
        bool dorv, veka, sarvento;
    };
    const Case cases[] = {
        {"/home/ana/car.qvtr", 2, false, true, false},
        {"/home/ana/car.qvtm", 2, true, false, false},
        {"/home/ana/car.qvtd", 2, false, false, true},
        {"/home/ana/car.qlan", 3, false, false, false},
        {"/home/ana/car.qvta", 1, false, false, false},
    };
    for (const Case& c : cases) {
        if (auto* old = engine::SceneObject::find("MainMenuLoader", true)) engine::SceneObject::destroy_immediate(*old);
        engine::Application::set_arguments({c.argument});
        open_menu();
        harness.frames(3);
        ASSERT_NE(MainMenuLoader::instance, nullptr);
        const MainMenuLoader& menu = *MainMenuLoader::instance;
        EXPECT_EQ(menu.openedFilePath, c.argument);
        EXPECT_EQ(engine::Scenes::active_index(), c.scene) << c.argument;
        EXPECT_EQ(menu._is_DORV, c.dorv) << c.argument;
        EXPECT_EQ(menu._is_VEKA, c.veka) << c.argument;
        EXPECT_EQ(menu._is_SARVENTO, c.sarvento) << c.argument;
    }
}

TEST_F(MainMenu, RobotSwitchesLoadTheirSceneOnceAndRecordTheRobot) {
    struct Case {
        const char* argument;
        int scene;
        OrbisaRobotType robot;
        bool veka;
    };
    for (const Case& c : {Case{"-QuilLanWriter", 3, OrbisaRobotType::QuilLanWriter, false},
                          Case{"-QuilLan", 3, OrbisaRobotType::QuilLan, false}, Case{"-Lifton", 2, OrbisaRobotType::Lifton, true}}) {
        if (auto* old = engine::SceneObject::find("MainMenuLoader", true)) engine::SceneObject::destroy_immediate(*old);
        engine::Application::set_arguments({c.argument, c.argument});
        open_menu();
        EXPECT_TRUE(panel_shown("Loading_Panel"));
        harness.frames(3);
        const MainMenuLoader& menu = *MainMenuLoader::instance;
        EXPECT_EQ(engine::Scenes::active_index(), c.scene) << c.argument;
        EXPECT_EQ(menu._orbisaRobotType, c.robot) << c.argument;
        EXPECT_EQ(menu._is_VEKA, c.veka) << c.argument;
    }
}

}  // namespace
