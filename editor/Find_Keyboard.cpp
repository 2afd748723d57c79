#include "editor/Find_Keyboard.h"

#include "app/shared/Keyboard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "link/Manager.h"

namespace ui = engine::ui;

namespace {
bool touch_screen() { return Manager::Instance && Manager::Instance->isTouchScreen; }
}  // namespace

void Find_Keyboard::connect() {
    if (!touch_screen()) return;
    inputfield = get_component<ui::InputField>();
    if (!inputfield) return;
    // The system keyboard never opens for the field, and it must not look disabled.
    inputfield->set_interactable(false);
    ui::ColorBlock colors = inputfield->colors();
    colors.disabled = ui::Color::rgba8(255, 255, 255);
    inputfield->set_colors(colors);
    engine::SceneObject* pad = engine::SceneObject::find_with_tag("keyboard", true);
    keyboard = pad ? pad->get_component<Keyboard>() : nullptr;
    if (!keyboard || limit_listener_) return;
    engine::Ref<Find_Keyboard> self(this);
    limit_listener_ = inputfield->on_value_changed.add([self](const std::string&) {
        if (self && self->keyboard) self->keyboard->Set_Limit(self->limit);
    });
}

void Find_Keyboard::open() {
    if (!touch_screen() || beganDrag) return;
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
