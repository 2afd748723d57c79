#pragma once
// The robot link's part of the robot scene: the link hub, the USB serial and Wi-Fi links and the
// send control on one object, the toolbar's Send button turned to the robot's send, the play and
// stop buttons of the program stored on the robot, and the Wi-Fi scan panel.
namespace engine {
class SceneObject;
}
class Inventory;

void build_robot_link_panels(Inventory& registry);
