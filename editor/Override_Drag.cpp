/*
 * Passes drags that start on a control inside a block to the handler in Drag_Handler_Parent. The
 * control is switched off before the drag begins there and on again after it has ended, so it does
 * not react in between. Without a handler the control is still switched, but nothing else happens.
 */
#include "editor/Override_Drag.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

#include "editor/Arduino_DragHandeler.h"

// The first component found decides, in the order input field, dropdown, image: an object with
// both a field and an image has only the field switched.
void Override_Drag::set_control_on(bool on) {
    if (auto* field = get_component<engine::ui::InputField>()) {
        if (on)
            field->activate_input_field();
        else
            field->deactivate_input_field();
    } else if (auto* dropdown = get_component<engine::ui::Dropdown>()) {
        dropdown->set_enabled(on);
    } else if (auto* image = get_component<engine::ui::Image>()) {
        image->set_raycast_target(on);
    }
}

void Override_Drag::on_begin_drag(engine::ui::PointerEvent& event) {
    set_control_on(false);
    if (Drag_Handler_Parent) Drag_Handler_Parent->OnBeginDrag(event);
}

void Override_Drag::on_drag(engine::ui::PointerEvent& event) {
    if (Drag_Handler_Parent) Drag_Handler_Parent->OnDrag(event);
}

void Override_Drag::on_end_drag(engine::ui::PointerEvent& event) {
    if (Drag_Handler_Parent) Drag_Handler_Parent->OnEndDrag(event);
    set_control_on(true);
}

void Override_Drag::on_pointer_down(engine::ui::PointerEvent&) {
    // The field takes the focus.
    if (auto* field = get_component<engine::ui::InputField>()) {
        field->deactivate_input_field();
        field->activate_input_field();
    }
}

void Override_Drag::remap_references(const engine::CloneMap& map) { Drag_Handler_Parent = map.map(Drag_Handler_Parent); }
