#pragma once
// The robot scene's settings panel: the robot's name, the manual-drive amounts, the step distance
// and the colour calibration, each group greyed out while no robot is connected, and the control
// beside the robot's play and stop that opens it.
namespace engine {
class SceneObject;
}
class UI_ManagerLWX;

void build_robot_settings_panel(engine::SceneObject& controls, UI_ManagerLWX& ui);
