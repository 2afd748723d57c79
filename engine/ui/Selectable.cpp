#include "Selectable.h"

#include "CanvasGroup.h"
#include "EventSystem.h"
#include "Graphic.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void Selectable::set_interactable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (!on) pressed_ = false;
    update_tint();
}

bool Selectable::is_interactable() const {
    return interactable_ && is_active_and_enabled() && CanvasGroup::effect_on(object()).interactable;
}

void Selectable::set_target_graphic(Graphic* graphic) {
    target_graphic_ = graphic;
    update_tint();
}

void Selectable::set_colors(const ColorBlock& colors) {
    colors_ = colors;
    update_tint();
}

void Selectable::update_tint() {
    Graphic* graphic = target_graphic_.get();
    if (!graphic) return;
    Color tint = colors_.normal;
    if (!is_interactable()) tint = colors_.disabled;
    else if (pressed_) tint = colors_.pressed;
    else if (pointer_inside_) tint = colors_.highlighted;
    else if (selected_) tint = colors_.selected;
    graphic->set_tint(tint);
}

void Selectable::on_pointer_enter(PointerEvent&) {
    pointer_inside_ = true;
    update_tint();
}

void Selectable::on_pointer_exit(PointerEvent&) {
    pointer_inside_ = false;
    update_tint();
}

void Selectable::on_pointer_down(PointerEvent& event) {
    if (event.button != PointerButton::Left || !is_interactable()) return;
    pressed_ = true;
    EventSystem::current().set_selected_object(&object());
    update_tint();
}

void Selectable::on_pointer_up(PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    pressed_ = false;
    update_tint();
}

void Selectable::on_select() {
    selected_ = true;
    update_tint();
}

void Selectable::on_deselect() {
    selected_ = false;
    update_tint();
}

void Selectable::on_enable() { update_tint(); }

void Selectable::on_disable() {
    pressed_ = pointer_inside_ = false;
    update_tint();
}

void Selectable::remap_references(const CloneMap& map) { target_graphic_ = map.map(target_graphic_); }

}  // namespace engine::ui
