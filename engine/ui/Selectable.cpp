/*
 * Pointer, selection and enabling events set three flags, and each change ends in a new tint. The
 * flags and the question whether the control reacts give one state, which picks a colour from
 * colors_ for the graphic. Derived controls call the pointer and remap handlers here first, then
 * add their own behaviour.
 */
#include "Selectable.h"

#include "CanvasGroup.h"
#include "EventSystem.h"
#include "Graphic.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void Selectable::set_interactable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // A press does not outlive switching off, or the control would look held down when switched on
    // again. pointer_inside_ stays, so it can come back highlighted.
    if (!on) pressed_ = false;
    update_tint();
}

bool Selectable::is_interactable() const {
    // The groups are asked only when the control itself could react.
    return reacts_by_itself() && CanvasGroup::effect_on(object()).interactable;
}

// Null falls back to the graphic on this object. The earlier graphic must be looked up before
// target_graphic_ changes, since tinted_graphic() reads that field.
void Selectable::set_target_graphic(Graphic* graphic) {
    // The graphic tinted before goes back to its own colour.
    if (Graphic* previous = tinted_graphic(); previous && previous != graphic) previous->set_tint(Color::white());
    target_graphic_ = graphic;
    update_tint();
}

void Selectable::set_colors(const ColorBlock& colors) {
    colors_ = colors;
    update_tint();
}

SelectionState Selectable::state() const { return state_when(is_interactable()); }

SelectionState Selectable::state_when(bool interactable) const {
    if (!interactable) return SelectionState::Disabled;
    // Dragging off a held control drops the pressed look but keeps pressed_, so coming back over
    // it shows Pressed again.
    if (pressed_ && pointer_inside_) return SelectionState::Pressed;
    if (pointer_inside_) return SelectionState::Highlighted;
    if (selected_) return SelectionState::Selected;
    return SelectionState::Normal;
}

Graphic* Selectable::tinted_graphic() const {
    if (Graphic* graphic = target_graphic_.get()) return graphic;
    return object().get_component<Graphic>();
}

void Selectable::update_tint() {
    // Without a graphic there is nothing to tint, and the canvas groups need not be asked.
    if (tinted_graphic()) tint_as(state());
}

void Selectable::update_tint(CanvasGroup::Effects& effects) {
    if (tinted_graphic()) tint_as(state_when(reacts_by_itself() && effects.on(object()).interactable));
}

void Selectable::tint_as(SelectionState state) {
    Graphic* graphic = tinted_graphic();
    if (!graphic) return;
    switch (state) {
        case SelectionState::Normal: graphic->set_tint(colors_.normal); return;
        case SelectionState::Highlighted: graphic->set_tint(colors_.highlighted); return;
        case SelectionState::Pressed: graphic->set_tint(colors_.pressed); return;
        case SelectionState::Selected: graphic->set_tint(colors_.selected); return;
        case SelectionState::Disabled: graphic->set_tint(colors_.disabled); return;
    }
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
    // Interactability is not asked here: a control blocked by a group during a press must still
    // forget that press on release.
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

// A subtree switched on enables all its controls at once: they are tinted together before the
// next drawing, at the cost of one walk up for all of them.
void Selectable::on_enable() { UiRuntime::tint_before_drawing(*this); }

void Selectable::on_disable() {
    // Cleared so that a control enabled later does not start out pressed or highlighted from
    // before; selected_ is left as it was.
    pressed_ = pointer_inside_ = false;
    update_tint();
}

void Selectable::remap_references(const CloneMap& map) { target_graphic_ = map.map(target_graphic_); }

}  // namespace engine::ui
