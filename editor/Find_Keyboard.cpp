/*
 * Ties a number field to the on-screen keypad on touch screens; elsewhere both connect and open do
 * nothing. connect finds the field and the keypad by its tag, and open calls it again while no
 * keypad is known, then hands the field over.
 */
#include "editor/Find_Keyboard.h"

#include "foundation/widgets/Keyboard.h"
#include "engine/core/SceneObject.h"
#include "editor/OnScreenKeyboardField.h"
#include "engine/ui/InputField.h"

namespace ui = engine::ui;

void Find_Keyboard::connect() {
    if (!on_touch_screen()) return;
    inputfield = get_component<ui::InputField>();
    if (!inputfield) return;
    hand_to_on_screen_keyboard(*inputfield);
    engine::SceneObject* pad = engine::SceneObject::find_with_tag("keyboard", true);
    keyboard = pad ? pad->get_component<Keyboard>() : nullptr;
    // At most one listener is added, even if connect runs again after the keypad was lost. The
    // listener looks up self->keyboard at each change, so it uses the keypad found last.
    if (!keyboard || limit_listener_) return;
    engine::Ref<Find_Keyboard> self(this);
    limit_listener_ = inputfield->on_value_changed.add([self](const std::string&) {
        if (self && self->keyboard) self->keyboard->Set_Limit(self->limit);
    });
}

void Find_Keyboard::open() {
    if (!on_touch_screen() || beganDrag) return;
    if (!keyboard) connect();
    if (!keyboard || !inputfield) return;
    keyboard->Set_Input_Field(inputfield.get());
    keyboard->Enable_Keyboard();
}

void Find_Keyboard::on_destroy() {
    if (inputfield && limit_listener_) inputfield->on_value_changed.remove(limit_listener_);
}

void Find_Keyboard::remap_references(const engine::CloneMap& map) {
    keyboard = map.map(keyboard);
    inputfield = map.map(inputfield);
    // A copy listens to its own field once it starts.
    limit_listener_ = 0;
}
