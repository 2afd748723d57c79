#pragma once
// The scenes of the program, by build index: the splash, the update check, the main menu, the
// editor (menu + 1) and the Quillan robot scene (menu + 2).
namespace engine {
class Engine;
}

enum SceneIndex : int { Splash_Scene = 0, Update_Scene = 1, MainMenu_Scene = 2, Editor_Scene = 3, Robot_Scene = 4 };

// Registers every scene and loads the phrase tables; the caller then loads Splash_Scene.
void register_application_scenes(engine::Engine& engine);

void build_splash_scene();
void build_update_scene();
void build_main_menu_scene();
void build_editor_scene();
void build_robot_scene();
