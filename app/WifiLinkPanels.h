#pragma once
// The Wi-Fi link's part of the editor scene: the link itself and its toolbar controls (connect,
// disconnect, send and the status light), and a cancel control on the connecting panel.
namespace engine {
class SceneObject;
}
class Inventory;

void build_wifi_link_panels(engine::SceneObject& toolbar, Inventory& registry);
