#pragma once
// The simulator's home page: the user picks a robot, then one of its maps, and starts, with the
// example program of that robot and map when the example switch is on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Robot;

namespace engine::ui {
class Text;
class Toggle;
}

class HomePageUI : public engine::Component {
public:
    static HomePageUI* Instance;

    std::string selectedRobot, selectedMap;
    engine::Ref<engine::ui::Text> selectedRobotLabel, selectedMapLabel;
    engine::Ref<engine::SceneObject> mapList, robotList;
    // Load the example program of the chosen robot and map when the player page opens.
    engine::Ref<engine::ui::Toggle> exampleProgram;

    // Shows the robots of the board edition in use.
    void Populate_RobotList();
    void Select_Robot(const std::string& name);
    void Select_Map(const std::string& name);
    // The phrases a child reads for a robot (named as its board is) and a map (in the child's
    // language); the objects keep the names of their files.
    static std::string Robot_Phrase(const std::string& robot) { return "Robot_" + robot; }
    static std::string Map_Phrase(const std::string& map) { return "Map_" + map; }
    // Hides every map entry until a robot shows its own.
    void Disable_Maps();
    // Opens the player page; with the example switch on and a program on the canvas it first asks
    // whether the example may replace it.
    void OnClick_StartSimulation();
    // The prompt's second answer: the child's program stays, the home page too.
    void OnClick_KeepProgram();

    void on_startup() override;
    void on_destroy() override;
    // The robot named on the command line comes chosen.
    void on_first_frame() override;
    void on_enable() override;
    void on_disable() override;

    // Whether the board edition in use offers this robot.
    static bool offered(const Robot& robot);
};
