#pragma once
// Loads a scene by its absolute build index at once (the Home buttons).
#include "engine/core/Component.h"

class MainMenu_Functions : public engine::Component {
public:
    static void LoadScene(int index);
};
