#pragma once
// The robot link's part of the robot scene: the link hub, the USB serial and Wi-Fi links and the
// send control on one object, the toolbar's Send button turned to the robot's send, the play and
// stop buttons of the program stored on the robot, the Wi-Fi scan and settings panels, the live
// readings and the robot's part pictures.
namespace engine {
class SceneObject;
}
class Inventory;

void build_robot_link_panels(Inventory& registry);
