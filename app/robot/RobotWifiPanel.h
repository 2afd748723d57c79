#pragma once
// The robot scene's Wi-Fi scan panel: the robots a scan found, one entry each (picking one
// connects to it), scan and stop controls with the scanning and finished marks, and the control
// beside the robot's play and stop that opens it, which it returns.
namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine
class UDPClient;

engine::ui::Button& build_robot_wifi_panel(engine::SceneObject& controls, UDPClient& link);
