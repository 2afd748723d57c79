#pragma once
// The robot scene's live readings: the robot's sensors, its distance sensor and the modules on its
// connectors at the foot of the port panel's column, shown while the robot's readings come in; and
// the robot picture with its parts that a robot block's info button opens.
namespace engine {
class SceneObject;
}
class Inventory;

void build_robot_live_readings_panel(engine::SceneObject& link, engine::SceneObject& port_panel, Inventory& registry);
