#pragma once
// The simulator's home page: the user picks a robot, then one of its maps, and starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Robot;

namespace engine::ui {
class Text;
}

class HomePageUI : public engine::Component {
public:
    static HomePageUI* Instance;

    std::string selectedRobot, selectedMap;
    engine::Ref<engine::ui::Text> selectedRobotLabel, selectedMapLabel;
    engine::Ref<engine::SceneObject> mapList, robotList;

    // Shows the robots of the board edition in use.
    void Populate_RobotList();
    void Select_Robot(const std::string& name);
    void Select_Map(const std::string& name);
    void OnClick_StartSimulation();

    void on_startup() override;
    void on_destroy() override;
    void on_first_frame() override { Populate_RobotList(); }
    void on_enable() override;

    // Whether the board edition in use offers this robot.
    static bool offered(const Robot& robot);
};
