#pragma once
// Small builders for toolkit tests: a screen-sized canvas and rectangles placed by their
// top-left corner, so expected screen rects can be read straight off the test.
#include <string>

#include "EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"

namespace ui_test {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

// A root canvas on an 800 x 600 screen, drawn at scale 1.
inline SceneObject& make_canvas(const std::string& name = "Canvas", int sorting_order = 0) {
    ui::Screen::set_size(800, 600);
    SceneObject& object = ui::create_ui_object(name);
    object.add_component<ui::Canvas>().set_sorting_order(sorting_order);
    return object;
}

// A rectangle anchored at its parent's top-left corner, its own top-left at position.
inline SceneObject& make_rect(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& object = ui::create_ui_object(name, &parent);
    ui::RectTransform& rt = ui::rect_of(object);
    rt.set_anchors({0, 0}, {0, 0});
    rt.set_pivot({0, 0});
    rt.set_anchored_position(position);
    rt.set_size_delta(size);
    return object;
}

// A rectangle with an image that takes pointer hits.
inline SceneObject& make_panel(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& object = make_rect(name, parent, position, size);
    object.add_component<ui::Image>();
    return object;
}

}  // namespace ui_test
