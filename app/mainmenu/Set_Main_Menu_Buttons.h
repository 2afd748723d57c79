#pragma once
// The board buttons of the main menu.
#include "engine/core/Component.h"

class Set_Main_Menu_Buttons : public engine::Component {
public:
    // 0 DORV, 1 VEKA, 2 Sarvento, 3 KALMO, 4 Quillan robot, 5 blue DORV. Every edition flag is
    // written (any other option keeps them, clearing only blue DORV), then the scene loads.
    void Set_Device(int option);
};
