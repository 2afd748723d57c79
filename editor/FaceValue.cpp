#include "editor/FaceValue.h"

#include "editor/Arduino_Element.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace ui = engine::ui;

void FaceValue::refresh() {
    auto* label = object().get_component<ui::Text>();
    // The face lies on the block: the nearest record above it is the block's own.
    const auto* record = object().get_component_in_parent<Arduino_Element>(true);
    if (!label || !record || !read) return;
    const std::string value = read(*record);
    label->set_text(value.empty() ? std::string() : value + unit);
}

void FaceValue::on_startup() { refresh(); }
