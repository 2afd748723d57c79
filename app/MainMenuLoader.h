#pragma once
// The main menu's object that outlives scene loads: the board edition the user chose, the program
// file named on the command line and the simulator robot picked there. The editor's link hub copies
// the edition flags when the editor starts.
#include <string>

#include "engine/core/Component.h"

enum class OrbisaRobotType : int { Null = 0, QuilLan = 1, Lifton = 2, QuilLanWriter = 3 };

class MainMenuLoader : public engine::Component {
public:
    static MainMenuLoader* instance;

    std::string openedFilePath;
    bool _is_KALMO = false;
    bool _is_DORV = false;
    bool _is_VEKA = false;
    bool _is_SARVENTO = false;
    bool _blue_DORV = false;
    OrbisaRobotType _orbisaRobotType = OrbisaRobotType::Null;

    // The first instance becomes the persistent one; a main menu loaded again destroys its copy.
    void on_startup() override;
    void on_destroy() override;
};
