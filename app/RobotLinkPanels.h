#pragma once
// The robot link's part of the robot scene: the link hub, the USB serial link and the send
// control on one object, the toolbar's Send button turned to the robot's send, and the play and
// stop buttons of the program stored on the robot.
namespace engine {
class SceneObject;
}
class Inventory;

void build_robot_link_panels(Inventory& registry);
