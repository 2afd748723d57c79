/*
 * Thin entry points over SceneObject, RectTransform and UiRuntime. Objects made here get a
 * RectTransform at once, which placing them by rectangle depends on.
 */
#include "Ui.h"

#include <memory>
#include <stdexcept>

#include "UiRuntime.h"

namespace engine::ui {

SceneObject& create_ui_object(std::string name, SceneObject* parent) {
    SceneObject& object = SceneObject::create(std::move(name), parent);
    object.set_transform(std::make_unique<RectTransform>());
    return object;
}

SceneObject& create_ui_object(std::string name, SceneObject& parent, Vec2 top_left, Vec2 size) {
    SceneObject& object = create_ui_object(std::move(name), &parent);
    rect_of(object).place_at(top_left, size);
    return object;
}

RectTransform* rect_transform(const SceneObject& object) { return object.transform_as<RectTransform>(); }

RectTransform& rect_of(const SceneObject& object) {
    auto* rt = object.transform_as<RectTransform>();
    // The path in the message tells which object was wrong; rect_transform() returns null instead.
    if (!rt) throw std::logic_error("'" + object.path() + "' is not a UI object");
    return *rt;
}

// The first use creates the runtime and hooks it into the engine's frame; with no engine it throws
// std::logic_error.
void refresh_layout() { UiRuntime::current().refresh(); }

const std::vector<DrawItem>& draw_list() { return UiRuntime::current().draw_list(); }

}  // namespace engine::ui
