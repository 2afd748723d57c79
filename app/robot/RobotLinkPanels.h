#pragma once
// The robot link's part of the robot scene: the link hub, the USB serial and Wi-Fi links and the
// send control on one object, the toolbar's Send button turned to the robot's send, the play and
// stop buttons of the program stored on the robot, the receive of the program stored on it, the
// Wi-Fi scan and settings panels, the live readings and the robot's part pictures. Built after the
// other links' panels, whose shared controls it takes over.
namespace engine {
class SceneObject;
}
class Inventory;

void build_robot_link_panels(engine::SceneObject& program_area, engine::SceneObject& port_panel, engine::SceneObject& overlay,
                             Inventory& registry);
