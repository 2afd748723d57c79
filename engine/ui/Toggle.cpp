/*
 * Clicks and both setters end in set(), which asks the group for leave to turn off, stores the
 * value, shows or hides the graphic, has the group turn the others off and then notifies. A toggle
 * is listed in its group only while enabled.
 */
#include "Toggle.h"

#include "Graphic.h"
#include "ToggleGroup.h"

namespace engine::ui {

void Toggle::set_is_on(bool on) { set(on, true); }
void Toggle::set_is_on_without_notify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
    if (on == is_on_) return;
    ToggleGroup* group = group_.get();
    // Refused when this is the last one on and the group forbids switching off; a disabled group
    // has no say.
    if (!on && group && group->is_active_and_enabled() && !group->may_turn_off(*this)) return;
    is_on_ = on;
    show_graphic();
    // Runs after is_on_ is stored and before the notification: with A on and B clicked, A reports
    // false first, then B reports true.
    if (on && group && group->is_active_and_enabled()) group->toggle_turned_on(*this, notify);
    if (notify) on_value_changed.invoke(is_on_);
}

void Toggle::set_group(ToggleGroup* group) {
    if (group == group_.get()) return;
    if (ToggleGroup* old = group_.get()) old->unregister_toggle(*this);
    group_ = group;
    // A disabled toggle is not listed yet; on_enable() does it later.
    if (group && is_active_and_enabled()) {
        group->register_toggle(*this);
        if (is_on_) group->toggle_turned_on(*this, true);
    }
}

void Toggle::set_graphic(Graphic* graphic) {
    graphic_ = graphic;
    show_graphic();
}

void Toggle::show_graphic() {
    if (Graphic* g = graphic_.get()) g->set_enabled(is_on_);
}

void Toggle::on_pointer_click(PointerEvent& event) {
    if (event.button != PointerButton::Left || !is_interactable()) return;
    set_is_on(!is_on_);
}

void Toggle::on_enable() {
    Selectable::on_enable();
    if (ToggleGroup* group = group_.get()) group->register_toggle(*this);
    show_graphic();
}

void Toggle::on_disable() {
    Selectable::on_disable();
    if (ToggleGroup* group = group_.get()) group->unregister_toggle(*this);
}

void Toggle::remap_references(const CloneMap& map) {
    Selectable::remap_references(map);
    group_ = map.map(group_);
    graphic_ = map.map(graphic_);
}

}  // namespace engine::ui
