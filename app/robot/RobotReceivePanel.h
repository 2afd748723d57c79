#pragma once
// The robot scene's receive: a control left of the program area's Graphs that asks before the
// robot's stored program replaces the canvas's blocks, and the panel that says when the robot
// had none. Shown only while the robot is on a link that carries programs (USB or Bluetooth).
namespace engine {
class SceneObject;
}
class Inventory;
class LWXManager;

// Returns the receive control.
engine::SceneObject& build_robot_receive_panel(engine::SceneObject& program_area, engine::SceneObject& overlay, Inventory& registry,
                                               LWXManager& hub);
