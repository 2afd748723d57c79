#pragma once
// The Bluetooth link's part of the editor scene: the link itself, its status light in the port
// panel's header, its control over the program area's top edge (and the cloud compile's there
// while connected), its send control on the toolbar, and the scan panel with its result rows, the
// radio's message and the scan, stop and close controls.
namespace engine {
class SceneObject;
}
class Inventory;

void build_bluetooth_link_panels(engine::SceneObject& toolbar, engine::SceneObject& port_panel, engine::SceneObject& program_area,
                                 Inventory& registry);
