#pragma once
// Entry points of the toolkit that are not one widget's: making UI objects, bringing layout up to
// date, and the list the drawing layer walks.
#include <string>
#include <vector>

#include "DrawItem.h"
#include "RectTransform.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

// A scene object whose transform is a RectTransform, under parent (nullptr: a root object).
SceneObject& create_ui_object(std::string name, SceneObject* parent = nullptr);
// Same, under parent with its rectangle's top-left corner at top_left of the parent's and this size.
SceneObject& create_ui_object(std::string name, SceneObject& parent, Vec2 top_left, Vec2 size);
// The object's RectTransform; nullptr when it is not a UI object.
RectTransform* rect_transform(const SceneObject& object);
// Same, for objects known to be UI objects (fails loudly otherwise).
RectTransform& rect_of(const SceneObject& object);

// Layout groups, content size fitters and canvas sizes are applied once per frame after the late
// hooks; code that needs the result at once (before reading sizes it drives) calls this.
void refresh_layout();

// Everything to draw this frame, back to front, with layout brought up to date first. The list
// stays valid until the next layout refresh.
const std::vector<DrawItem>& draw_list();

}  // namespace engine::ui
