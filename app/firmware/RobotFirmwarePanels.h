#pragma once
// The robot's firmware-update panel: the offer, the preparing, flashing and installing pages with
// their progress, the end page, and the failure page with its try-again control.
namespace engine {
class SceneObject;
}
class Inventory;
class RobotFirmwareUpdate;
class UI_ManagerLWX;

void build_robot_firmware_panels(Inventory& registry, UI_ManagerLWX& ui, RobotFirmwareUpdate& flasher);
