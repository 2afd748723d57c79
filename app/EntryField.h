#pragma once
// A box the user types into: a light background, the text inset in it, top-left when it is taller
// than one line (and then Enter starts a new line).
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
}
}  // namespace engine

engine::ui::InputField& entry_field(const std::string& name, engine::SceneObject& parent, engine::Vec2 position, engine::Vec2 size,
                                    int font_size = 20);
