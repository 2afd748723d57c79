#include "editor/MultiField.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"

void MultiField::SetIgnoreLayout(bool ignore) {
    for (const auto& field : Fields)
        if (field)
            if (auto* element = field->get_component<engine::ui::LayoutElement>()) element->set_ignore_layout(ignore);
}

void MultiField::remap_references(const engine::CloneMap& map) {
    for (auto& field : Fields) field = map.map(field);
}
