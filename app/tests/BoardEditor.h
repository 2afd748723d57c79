#pragma once
// A board's editor, opened from the main menu as on a computer whose first-run questions (privacy,
// agreement, language) were answered and whose simulator tutorials were seen.
#include <gtest/gtest.h>

#include <string>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "app/SceneFlow.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/InputField.h"

// The board's scene, opened by its button on the main menu.
inline void open_board_scene(testing_support::EngineHarness& harness, testing_support::UiDriver& ui, const std::string& board) {
    PhraseStore::instance().clear();
    engine::Settings::set_int("privacy_policy", 1);
    engine::Settings::set_int("License_Agreement", 1);
    engine::Settings::set_int("Language_Set", 1);
    for (const char* page : {"HOME", "PLAYER", "CONFIG"}) engine::Settings::set_string(std::string(page) + "TutorialOnce", "False");
    register_application_scenes(harness.engine());
    harness.load(MainMenu_Scene);
    harness.frames(2);
    ui.click("Menu_Canvas/Boards/" + board);
    harness.frames(3);
}

inline void open_board_editor(testing_support::EngineHarness& harness, testing_support::UiDriver& ui,
                              const std::string& board) {
    open_board_scene(harness, ui, board);
    ASSERT_EQ(engine::Scenes::active_name(), "Editor");
}

// Types the name into the open save dialog, replacing what it holds, and confirms it.
inline void save_in_dialog(testing_support::EngineHarness& harness, testing_support::UiDriver& ui, const std::string& name) {
    const std::string card = "File_Browser_Canvas/File_Browser/Card/";
    const engine::SceneObject* dialog = harness.find("File_Browser_Canvas/File_Browser");
    ASSERT_TRUE(dialog && dialog->active_in_hierarchy()) << "the save dialog is open";
    ui.click(card + "Name");
    harness.require(card + "Name").get_component<engine::ui::InputField>()->select_all();
    ui.type(name);
    ui.key(engine::ui::Key::Enter);
    ui.click(card + "Submit");
}
