#include "editor/MultiField.h"

#include <algorithm>

#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

void MultiField::SetIgnoreLayout(bool ignore) {
    ignored_ = ignore;
    for (const auto& field : Fields) {
        if (!field) continue;
        if (auto* element = field->get_component<ui::LayoutElement>()) element->set_ignore_layout(ignore);
        // The row's layout starts working the first time one of its fields steps out.
        if (engine::SceneObject* row = field->parent()) {
            if (auto* layout = row->get_component<ui::HorizontalLayoutGroup>()) layout->set_enabled(true);
            if (auto* fitter = row->get_component<ui::ContentSizeFitter>()) fitter->set_enabled(true);
        }
    }
}

void MultiField::remap_references(const engine::CloneMap& map) {
    for (auto& field : Fields) field = map.map(field);
}

void MultiField::lay_out_fields(engine::SceneObject& row, float spacing) {
    for (engine::SceneObject* field : row.children()) {
        auto& element = field->get_component<ui::LayoutElement>() ? *field->get_component<ui::LayoutElement>()
                                                                   : field->add_component<ui::LayoutElement>();
        const engine::Vec2 size = ui::rect_of(*field).size_delta();
        element.set_preferred_width(size.x);
        element.set_preferred_height(size.y);
    }
    // While every field is in the row, the row stands as built: its layout stays off until a
    // field steps out, so the many rows of a large program cost nothing in a layout pass.
    auto& layout = row.add_component<ui::HorizontalLayoutGroup>();
    layout.set_spacing(spacing);
    layout.set_child_force_expand_width(false);
    layout.set_child_force_expand_height(false);
    layout.set_enabled(false);
    auto& fitter = row.add_component<ui::ContentSizeFitter>();
    fitter.set_horizontal_fit(ui::FitMode::PreferredSize);
    fitter.set_enabled(false);
    // An open dropdown list lies inside its row and must not be cut off.
    const bool holds_dropdown = !row.get_components_in_children<ui::Dropdown>(true).empty();
    if (!holds_dropdown) row.add_component<ui::RectMask>();
}

bool MultiField::is_value_slot(const Drop_Slot& slot) {
    return static_cast<int>(slot.slotType) >= 30 || slot.BlockNum;
}

MultiField* MultiField::row_of(const Drop_Slot& slot) {
    if (!is_value_slot(slot)) return nullptr;
    engine::SceneObject* row = slot.object().parent();
    return row ? row->get_component<MultiField>() : nullptr;
}

void MultiField::attach_fields(engine::SceneObject& block, const std::vector<std::vector<engine::SceneObject*>>& fields) {
    std::vector<Drop_Slot*> values;
    for (Drop_Slot* slot : block.get_components_in_children<Drop_Slot>(true))
        if (is_value_slot(*slot) && slot->Parent.get() == &block) values.push_back(slot);
    std::stable_sort(values.begin(), values.end(),
                     [](const Drop_Slot* a, const Drop_Slot* b) { return a->slotType < b->slotType; });
    for (std::size_t i = 0; i < values.size() && i < fields.size(); ++i) {
        MultiField* row = row_of(*values[i]);
        if (!row) continue;
        row->Fields.clear();
        for (engine::SceneObject* field : fields[i]) row->Fields.emplace_back(field);
        if (row->ignored_) row->SetIgnoreLayout(true);
    }
}
