#pragma once
// The pages a firmware-update panel turns through, and the progress bar they show, shared by the
// robot's and the ESP32 controller's update panels.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
namespace ui {
class Slider;
}
}  // namespace engine

namespace firmware_pages {

constexpr float WIDTH = 500, HEIGHT = 300;

// A hidden page filling the panel, its phrase on child 0.
engine::SceneObject& page(const std::string& name, engine::SceneObject& panel, const std::string& phrase);
// A bar from 0 to 100 whose child 0 shows the percentage.
engine::ui::Slider& progress_slider(engine::SceneObject& parent, engine::Vec2 position);

}  // namespace firmware_pages
