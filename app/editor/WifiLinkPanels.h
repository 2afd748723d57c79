#pragma once
// The Wi-Fi link's part of the editor scene: the link itself, its controls in the port panel's
// header (connect or disconnect, and the status light), its send control on the toolbar, a cancel
// control on the connecting panel, and the links' busy indicator over the port panel.
namespace engine {
class SceneObject;
}
class Inventory;

void build_wifi_link_panels(engine::SceneObject& toolbar, engine::SceneObject& port_panel, Inventory& registry);
