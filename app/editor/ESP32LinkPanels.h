#pragma once
// The ESP32 controller's part of the editor scene: its serial link, frame decoder and panels on
// one object, and the firmware-update panel with its pages (offer, preparing, progress, finished,
// and the repair utility, opened from the settings card).
namespace engine {
class SceneObject;
}
class Inventory;

void build_esp32_link_panels(engine::SceneObject& overlay, Inventory& registry);
