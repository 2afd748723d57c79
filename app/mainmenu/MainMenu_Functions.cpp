/*
 * Passes the given scene index unchanged to the engine's loader.
 */
#include "app/mainmenu/MainMenu_Functions.h"

#include "engine/core/Scenes.h"

void MainMenu_Functions::LoadScene(int index) { engine::Scenes::load(index); }
