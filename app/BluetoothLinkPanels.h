#pragma once
// The Bluetooth link's part of the editor scene: the link itself, its control and status light in
// the port panel's header, its send control on the toolbar, and the scan panel with its result
// rows, the radio's message and the scan, stop and close controls.
namespace engine {
class SceneObject;
}
class Inventory;

void build_bluetooth_link_panels(engine::SceneObject& toolbar, engine::SceneObject& port_panel, Inventory& registry);
