/*
 * Loads the phrase tables and runs UI_Manager::RunOnStart, then ties each scene index to a name
 * and a builder; it loads no scene itself.
 */
#include "app/SceneFlow.h"

#include "foundation/localization/PhraseStore.h"
#include "app/editor/UI_Manager.h"
#include "engine/core/Engine.h"

void register_application_scenes(engine::Engine& engine) {
    // Done first, so the phrases are there before a scene builds its labels.
    PhraseStore::instance().ensure_loaded();
    UI_Manager::RunOnStart();
    auto& scenes = engine.scenes();
    scenes.register_scene(Splash_Scene, "Splash", build_splash_scene);
    scenes.register_scene(Update_Scene, "Update", build_update_scene);
    scenes.register_scene(MainMenu_Scene, "MainMenu", build_main_menu_scene);
    scenes.register_scene(Editor_Scene, "Editor", build_editor_scene);
    scenes.register_scene(Robot_Scene, "LWX_Robot", build_robot_scene);
}
