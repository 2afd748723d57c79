/*
 * Checks how the main menu chooses a board, from a button or from the command line, and which
 * scene and edition flags follow. The fixture registers four scenes and builds the menu by hand,
 * with its loader, panels and buttons. The loader lives on across scene loads and is reached
 * through MainMenuLoader::instance, so its flags carry over from one load to the next. Tests that
 * feed in command-line arguments therefore destroy the old loader, set the arguments and then open
 * the menu, in that order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineHarness.h"
#include "app/mainmenu/Set_Main_Menu_Buttons.h"
#include "foundation/state/MainMenuLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"

namespace {

// Splash 0, menu 1, editor 2, robot 3: only the menu has content here.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        harness.register_scene(0, "Splash", [] {});
        // Runs at every load of scene 1, so a second load creates a second loader beside the one
        // that was kept.
        harness.register_scene(1, "MainMenu", [this] {
            auto& object = engine::SceneObject::create("MainMenuLoader");
            auto& menu = object.add_component<MainMenuLoader>();
            // The panels are children of the loader's object, which gives them the paths that
            // panel_shown() looks up.
            menu.Agreement_Panel = &engine::SceneObject::create("Agreement_Panel", &object);
            menu.Language_Panel = &engine::SceneObject::create("Language_Panel", &object);
            menu.Loading_Panel = &engine::SceneObject::create("Loading_Panel", &object);
            menu.Message_Panel = &engine::SceneObject::create("Message_Panel", &object);
            // Card and Text form the path that message() reads.
            engine::SceneObject& card = engine::SceneObject::create("Card", menu.Message_Panel.get());
            engine::SceneObject::create("Text", &card).add_component<engine::ui::Text>();
            // Goes over the addresses of the loader's fields, not copies, and hides the panels so
            // that a panel seen later was shown by the code under test.
            for (auto* panel : {&menu.Agreement_Panel, &menu.Language_Panel, &menu.Loading_Panel, &menu.Message_Panel})
                (*panel)->set_active(false);
            // Set anew at each load of the menu; it belongs to that scene, so call it after
            // open_menu() and before the next scene replaces the menu.
            buttons = &engine::SceneObject::create("Buttons").add_component<Set_Main_Menu_Buttons>();
        });
        harness.register_scene(2, "Editor", [] {});
        harness.register_scene(3, "LWX_Robot", [] {});
    }
    // The arguments belong to the process, not to the harness, and would otherwise reach the next
    // test's loader.
    void TearDown() override { engine::Application::set_arguments({}); }

    void open_menu() {
        harness.load(1);
        harness.frames(1);
    }
    bool panel_shown(const char* name) { return harness.require("MainMenuLoader/" + std::string(name)).active_self(); }
    std::string message() {
        return harness.require("MainMenuLoader/Message_Panel/Card/Text").get_component<engine::ui::Text>()->text();
    }
    // A program file of that name in the test's own folder.
    std::string program_file(const std::string& name) {
        const auto path = harness.root_folder() / name;
        // The stream is a temporary, so the file is written and closed before its path is handed
        // out.
        std::ofstream(path) << "!--!\n";
        return path.string();
    }

    testing_support::EngineHarness harness;
    Set_Main_Menu_Buttons* buttons = nullptr;
};

TEST_F(MainMenu, TheAgreementShowsUntilAcceptedAndTheLanguageOnlyAfterTheAgreementAndPrivacyNotice) {
    open_menu();
    EXPECT_TRUE(panel_shown("Agreement_Panel"));
    EXPECT_FALSE(panel_shown("Language_Panel")) << "asked after the agreement and the privacy notice";
    EXPECT_EQ(engine::Settings::get_int("Language_Set"), 0);

    MainMenuLoader::instance->Agree();
    EXPECT_FALSE(panel_shown("Agreement_Panel"));
    // Reloading first makes the check read the stored value instead of one merely held in memory.
    engine::Settings::reload();
    EXPECT_EQ(engine::Settings::get_int("License_Agreement"), 1);
    // The same call is made twice: it shows nothing while privacy_policy is unset, and opens the
    // language panel once that is 1.
    MainMenuLoader::instance->Set_Language();
    EXPECT_FALSE(panel_shown("Language_Panel")) << "the privacy notice is not confirmed";
    engine::Settings::set_int("privacy_policy", 1);
    MainMenuLoader::instance->Set_Language();
    EXPECT_TRUE(panel_shown("Language_Panel"));
    MainMenuLoader::instance->Language_Chosen();
    EXPECT_FALSE(panel_shown("Language_Panel"));
    engine::Settings::reload();
    EXPECT_EQ(engine::Settings::get_int("Language_Set"), 1);
}

TEST_F(MainMenu, TheLoaderOutlivesSceneLoadsAndASecondOneGoes) {
    open_menu();
    MainMenuLoader* first = MainMenuLoader::instance;
    // A mark on the first loader, so that the later checks cover its contents as well as its
    // address.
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
    // The comparison adds 1 for each root object holding a loader. Counting is needed because
    // instance would still point to the first loader if a duplicate had stayed.
    for (engine::SceneObject* root : engine::SceneObject::roots()) loaders += root->get_component<MainMenuLoader>() != nullptr;
    EXPECT_EQ(loaders, 1);
}

TEST_F(MainMenu, BoardButtonsWriteEveryEditionFlagAndLoadTheirScene) {
    struct Case {
        int option;
        bool kalmo, dorv, veka, sarvento, blue;
        int scene;
    };
    // Option 3 sets two flags, KALMO and DORV, and option 5 is DORV with the blue flag. Option 4
    // sets none and is the one that goes to the robot scene.
    const Case cases[] = {
        {0, false, true, false, false, false, 2}, {1, false, false, true, false, false, 2},
        {2, false, false, false, true, false, 2}, {3, true, true, false, false, false, 2},
        {4, false, false, false, false, false, 3}, {5, false, true, false, false, true, 2},
    };
    for (const Case& c : cases) {
        // Each choice leaves the menu, so it is opened again for every case; the loader and its
        // flags stay the same ones.
        open_menu();
        MainMenuLoader& menu = *MainMenuLoader::instance;
        // Starting from true shows that flags are cleared as well as set: option 0 must turn all
        // three of these off.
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
    // An option outside 0 to 5 still loads the editor. VEKA stays as it was and the blue flag is
    // cleared.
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
    // The extension decides: .qvtr gives VEKA, .qvtm DORV, .qvtd SARVENTO, and .qlan the robot
    // scene with no flag. A .qvta file stays in the menu, without a message and with its path
    // still recorded.
    const Case cases[] = {
        {"car.qvtr", 2, false, true, false},
        {"car.qvtm", 2, true, false, false},
        {"car.qvtd", 2, false, false, true},
        {"car.qlan", 3, false, false, false},
        {"car.qvta", 1, false, false, false},
    };
    for (const Case& c : cases) {
        // A surviving loader would win over the new one, and the case would be judged on the
        // previous case's path and flags.
        if (auto* old = engine::SceneObject::find("MainMenuLoader", true)) engine::SceneObject::destroy_immediate(*old);
        // The file has to exist, since a missing one is answered with a message instead of a
        // scene.
        const std::string path = program_file(c.argument);
        engine::Application::set_arguments({path});
        open_menu();
        harness.frames(3);
        ASSERT_NE(MainMenuLoader::instance, nullptr);
        const MainMenuLoader& menu = *MainMenuLoader::instance;
        EXPECT_EQ(menu.openedFilePath, path);
        EXPECT_FALSE(panel_shown("Message_Panel")) << c.argument;
        EXPECT_EQ(engine::Scenes::active_index(), c.scene) << c.argument;
        EXPECT_EQ(menu._is_DORV, c.dorv) << c.argument;
        EXPECT_EQ(menu._is_VEKA, c.veka) << c.argument;
        EXPECT_EQ(menu._is_SARVENTO, c.sarvento) << c.argument;
    }
}

TEST_F(MainMenu, ACommandLineProgramThatIsNotThereOrNamesNoBoardIsToldAndTheMenuStays) {
    struct Case {
        std::string argument;
        std::string message;
        bool kept;  // a file of no board is still opened by the editor the child enters
    };
    // The last extension counts: "car.qvtm.txt" ends in .txt and so names no board, although .qvtm
    // appears in it.
    const std::string no_board = program_file("car.qvtm.txt");
    const Case cases[] = {
        {(harness.root_folder() / "gone.qvtm").string(), "The program gone.qvtm was not found.", false},
        {harness.root_folder().string() + "/folder.qvtr", "The program folder.qvtr was not found.", false},
        {no_board, "The program car.qvtm.txt is not for any board. Choose a board to start.", true},
    };
    // A directory with a program's name must be reported like a missing file. It is made before
    // the loop, where the loader looks at the path.
    std::filesystem::create_directory(harness.root_folder() / "folder.qvtr");
    for (const Case& c : cases) {
        if (auto* old = engine::SceneObject::find("MainMenuLoader", true)) engine::SceneObject::destroy_immediate(*old);
        engine::Application::set_arguments({c.argument});
        open_menu();
        harness.frames(3);
        const MainMenuLoader& menu = *MainMenuLoader::instance;
        EXPECT_EQ(engine::Scenes::active_index(), 1) << c.argument;
        EXPECT_TRUE(panel_shown("Message_Panel")) << c.argument;
        EXPECT_FALSE(panel_shown("Loading_Panel")) << c.argument;
        EXPECT_EQ(message(), c.message);
        // A path that was not found is dropped, while a file of no board stays recorded for the
        // board chosen next.
        EXPECT_EQ(menu.openedFilePath, c.kept ? c.argument : "") << c.argument;
    }
}

TEST_F(MainMenu, RobotSwitchesLoadTheirSceneOnceAndRecordTheRobot) {
    struct Case {
        const char* argument;
        int scene;
        OrbisaRobotType robot;
        bool veka;
    };
    // The two QuilLan switches lead to the robot scene with no VEKA flag; -Lifton leads to the
    // editor with VEKA set.
    for (const Case& c : {Case{"-QuilLanWriter", 3, OrbisaRobotType::QuilLanWriter, false},
                          Case{"-QuilLan", 3, OrbisaRobotType::QuilLan, false}, Case{"-Lifton", 2, OrbisaRobotType::Lifton, true}}) {
        if (auto* old = engine::SceneObject::find("MainMenuLoader", true)) engine::SceneObject::destroy_immediate(*old);
        // The switch is given twice, and the result must be the same as for a single one.
        engine::Application::set_arguments({c.argument, c.argument});
        open_menu();
        // Checked after the single frame of open_menu(), before the further frames in which the
        // scene change is completed.
        EXPECT_TRUE(panel_shown("Loading_Panel"));
        harness.frames(3);
        const MainMenuLoader& menu = *MainMenuLoader::instance;
        EXPECT_EQ(engine::Scenes::active_index(), c.scene) << c.argument;
        EXPECT_EQ(menu._orbisaRobotType, c.robot) << c.argument;
        EXPECT_EQ(menu._is_VEKA, c.veka) << c.argument;
    }
}

}  // namespace
