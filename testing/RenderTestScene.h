#pragma once
// Builders for drawing tests and benchmarks: a root canvas on a screen of a chosen size, and
// rectangles, images and labels placed by their top-left corner in canvas units, so expected
// pixels can be read straight off the test.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace testing_support {

// Sets the screen size and makes a root canvas drawn at scale 1.
engine::SceneObject& make_render_canvas(int screen_width, int screen_height, const std::string& name = "Canvas");
engine::SceneObject& make_placed_rect(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                                      engine::Vec2 size);
engine::ui::Image& make_coloured_image(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                                       engine::Vec2 size, engine::ui::Color color);
engine::ui::Text& make_label(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                             engine::Vec2 size, const std::string& text, int font_size, engine::ui::Color color);

}  // namespace testing_support
