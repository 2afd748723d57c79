#pragma once
// The main menu's object that outlives scene loads: it carries the chosen board edition, the
// program file named on the command line and the simulator robot into the editor and robot scenes.
// It also runs the first-run panels: the agreement, then (PrivacyPolicy) the privacy notice, then
// the language, each stored when it is answered.
#include <string>

#include "foundation/services/OrbisaRobotType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class MainMenuLoader : public engine::Component {
public:
    std::string openedFilePath;
    static MainMenuLoader* instance;
    bool _is_KALMO = false;
    bool _is_DORV = false;
    bool _is_VEKA = false;
    bool _is_SARVENTO = false;
    bool _blue_DORV = false;
    engine::Ref<engine::SceneObject> Language_Panel;
    engine::Ref<engine::SceneObject> Loading_Panel;
    engine::Ref<engine::SceneObject> Agreement_Panel;
    // Tells why a program named on the command line does not open; its "Card/Text" holds the text.
    engine::Ref<engine::SceneObject> Message_Panel;
    OrbisaRobotType _orbisaRobotType = OrbisaRobotType::Null;

    void on_destroy() override;

    void Check_Agreement();
    void Agree();
    void Decline();
    // Shows the language panel once the agreement and the privacy notice are answered, until a
    // language is chosen.
    void Set_Language();
    // A language button: stores that the language was chosen (before it reloads the menu).
    void Language_Chosen();
    // The board picked by the command line: sets flags (never clears, but for the robot) and loads.
    void Set_Device(int option);
    void Load_Scene();
    void Load_LWX_Scene();
    void GetCommandLineArgs();
    void GetOrbisaArgs(const std::string& argument);
    void InitializeRobots();

    void on_startup() override;
    void on_first_frame() override;

private:
    // A program path from the command line that is no file, or that names no board, is said so.
    void check_opened_file();
    void show_message(const std::string& text);

    bool robot_scene_requested_ = false;
};
