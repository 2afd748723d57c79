#pragma once
// A board's editor, opened from the main menu as on a computer whose first-run questions (privacy,
// agreement, language) were answered.
#include <gtest/gtest.h>

#include <string>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "app/SceneFlow.h"
#include "app/shared/PhraseStore.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"

inline void open_board_editor(testing_support::EngineHarness& harness, testing_support::UiDriver& ui,
                              const std::string& board) {
    PhraseStore::instance().clear();
    engine::Settings::set_int("privacy_policy", 1);
    engine::Settings::set_int("License_Agreement", 1);
    engine::Settings::set_int("Language_Set", 1);
    register_application_scenes(harness.engine());
    harness.load(MainMenu_Scene);
    harness.frames(2);
    ui.click("Menu_Canvas/Boards/" + board);
    harness.frames(3);
    ASSERT_EQ(engine::Scenes::active_name(), "Editor");
}
