#pragma once
// Small builders for toolkit tests: a screen-sized canvas and rectangles placed by their
// top-left corner, so expected screen rects can be read straight off the test.
#include <string>

#include "EngineHarness.h"
#include "RenderTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"

namespace ui_test {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;
using testing_support::make_placed_rect;

// A root canvas on an 800 x 600 screen, drawn at scale 1.
inline SceneObject& make_canvas(const std::string& name = "Canvas", int sorting_order = 0) {
    ui::Screen::set_size(800, 600);
    SceneObject& object = ui::create_ui_object(name);
    object.add_component<ui::Canvas>().set_sorting_order(sorting_order);
    return object;
}

// A rectangle with an image that takes pointer hits.
inline SceneObject& make_panel(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& object = make_placed_rect(name, parent, position, size);
    object.add_component<ui::Image>();
    return object;
}

}  // namespace ui_test
