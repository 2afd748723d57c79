#pragma once
// The robot scene's settings panel: the robot's name, the manual-drive amounts, the step distance,
// the sensitivity of its obstacle sensors, the recording of the moves made with its buttons and the
// colour calibration, each group greyed out while no robot can take it, and the control beside the
// robot's play and stop that opens it.
namespace engine {
class SceneObject;
}
class LWXManager;
class UI_ManagerLWX;

void build_robot_settings_panel(engine::SceneObject& controls, UI_ManagerLWX& ui, LWXManager& hub);
