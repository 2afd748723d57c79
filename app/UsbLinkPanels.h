#pragma once
// The USB link's part of the editor scene: the link itself, its toolbar controls (connect,
// disconnect, send, the status light and the battery icon) and the contents of the connecting and
// sending panels.
namespace engine {
class SceneObject;
}
class Inventory;

void build_usb_link_panels(engine::SceneObject& toolbar, Inventory& registry);
