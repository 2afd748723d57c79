/*
 * Turns a board choice into the loader's edition flags and then starts the matching scene. The
 * flags are written first, so they are in place when loading begins.
 */
#include "app/mainmenu/Set_Main_Menu_Buttons.h"

#include "foundation/state/MainMenuLoader.h"
#include "engine/core/Log.h"

void Set_Main_Menu_Buttons::Set_Device(int option) {
    MainMenuLoader* menu = MainMenuLoader::instance;
    if (!menu) {
        engine::Log::error("The main menu's loader is missing; the board cannot be chosen");
        return;
    }
    menu->_blue_DORV = false;
    struct Flags {
        bool kalmo, dorv, veka, sarvento, blue;
    };
    // The option is the row's index, so the order of the rows must not change. KALMO sets the DORV
    // flag as well as its own, and blue DORV is DORV with one flag more.
    static const Flags table[] = {
        {false, true, false, false, false},   // 0 DORV
        {false, false, true, false, false},   // 1 VEKA
        {false, false, false, true, false},   // 2 Sarvento
        {true, true, false, false, false},    // 3 KALMO
        {false, false, false, false, false},  // 4 Quillan robot
        {false, true, false, false, true},    // 5 blue DORV
    };
    if (option >= 0 && option < 6) {
        const Flags& flags = table[option];
        menu->_is_KALMO = flags.kalmo;
        menu->_is_DORV = flags.dorv;
        menu->_is_VEKA = flags.veka;
        menu->_is_SARVENTO = flags.sarvento;
        menu->_blue_DORV = flags.blue;
    }
    if (option == 4) menu->Load_LWX_Scene();
    else menu->Load_Scene();
}
