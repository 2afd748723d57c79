#pragma once
// The editor's panels for what a connected board offers beyond uploads: receiving the program
// recorded on the board, the firmware update offer, and the keypad mirror with its gamepad.
namespace engine {
class SceneObject;
}
class Inventory;
class Manager;
class Panel_Animation;

void build_controller_panels(engine::SceneObject& program_area, engine::SceneObject& overlay, Inventory& registry,
                             Panel_Animation& panels, Manager& hub);
