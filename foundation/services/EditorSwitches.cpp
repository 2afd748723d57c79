// The toolbar's switches, read by libraries below the shell.
#include "app/editor/UI_Manager.h"

UI_Manager* UI_Manager::Instance = nullptr;
bool UI_Manager::force_quit = false;
bool UI_Manager::allowGenerateCode = true;
