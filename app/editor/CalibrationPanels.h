#pragma once
// The robot set-up panels of the editor scene: the motor-direction calibration, the compass
// calibration with the row of buttons that opens them, and the colour picker of the colour-sensor
// block.
namespace engine {
class SceneObject;
}
class Commands_Inventory;
class Panel_Animation;

// overlay: the canvas the panels open on; settings: the settings layer the opening buttons stand on.
void build_calibration_panels(engine::SceneObject& overlay, engine::SceneObject& settings, Panel_Animation& panels,
                              const Commands_Inventory& blocks);
