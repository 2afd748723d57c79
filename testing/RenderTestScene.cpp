/*
 * Builds small UI trees for drawing tests by calling the engine's own creation functions. A test
 * makes the canvas first, then hangs rectangles, images and labels on it or on each other; the
 * image and label builders both start from the placed rectangle and add one component to it.
 */
#include "RenderTestScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace testing_support {

namespace ui = engine::ui;

// The size goes to Screen and not to the canvas, so a later call with another size changes the
// screen for canvases made earlier as well.
engine::SceneObject& make_render_canvas(int screen_width, int screen_height, const std::string& name) {
    ui::Screen::set_size(screen_width, screen_height);
    engine::SceneObject& object = ui::create_ui_object(name);
    object.add_component<ui::Canvas>();
    return object;
}

// The parent is given at creation, before placing, because the position is relative to it.
engine::SceneObject& make_placed_rect(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                                      engine::Vec2 size) {
    engine::SceneObject& object = ui::create_ui_object(name, &parent);
    ui::rect_of(object).place_at(position, size);
    return object;
}

ui::Image& make_coloured_image(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                               engine::Vec2 size, ui::Color color) {
    auto& image = make_placed_rect(name, parent, position, size).add_component<ui::Image>();
    image.set_color(color);
    return image;
}

// Text, font size and colour are set after the component is added; the box keeps the given size
// whatever the text needs.
ui::Text& make_label(const std::string& name, engine::SceneObject& parent, engine::Vec2 position, engine::Vec2 size,
                     const std::string& text, int font_size, ui::Color color) {
    auto& label = make_placed_rect(name, parent, position, size).add_component<ui::Text>();
    label.set_text(text);
    label.set_font_size(font_size);
    label.set_color(color);
    return label;
}

}  // namespace testing_support
