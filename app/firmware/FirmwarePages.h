#pragma once
// The pages a firmware-update panel turns through, and the progress bar they show, shared by the
// robot's and the ESP32 controller's update panels.
#include <functional>
#include <string>

#include "engine/core/Math.h"

class Inventory;
namespace engine {
class SceneObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace firmware_pages {

constexpr float WIDTH = 500, HEIGHT = 300;

// A hidden page filling the panel, its phrase on child 0.
engine::SceneObject& page(const std::string& name, engine::SceneObject& panel, const std::string& phrase);
// A bar from 0 to 100 whose child 0 shows the percentage.
engine::ui::Slider& progress_slider(engine::SceneObject& parent, engine::Vec2 position);

// What the walk says of the device being updated.
struct WalkTexts {
    const char* offer;
    const char* running;
    const char* finished;
};
// A hidden update panel in the middle of the layer with the walk every update takes: the offer
// (its update control calls begin), preparing, flashing with its bar, and up to date with a close;
// the panel and its pages are recorded in the registry.
engine::SceneObject& update_panel(const std::string& name, engine::SceneObject& layer, const WalkTexts& texts,
                                  std::function<void()> begin, Inventory& registry);

// What failed, in the child's words, and the reason for a grown-up in small print: a hidden page
// whose try-again control hides it and calls retry, and a close for the panel.
struct FailurePage {
    engine::SceneObject* page;
    engine::ui::Text* message;
    engine::ui::Text* detail;
};
FailurePage failure_page(engine::SceneObject& panel, const std::string& title, std::function<void()> retry);

}  // namespace firmware_pages
