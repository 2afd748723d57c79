/*
 * Holds the enabled toggles that name this group and enforces the rule between them. Toggle::set()
 * calls in here, and the group calls set() back on the others, so allow_switch_off_ is raised for
 * the length of such a sweep.
 */
#include "ToggleGroup.h"

#include <algorithm>

#include "Toggle.h"

namespace engine::ui {

bool ToggleGroup::any_toggles_on() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->is_on(); });
}

std::vector<Toggle*> ToggleGroup::active_toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->is_on()) out.push_back(t.get());
    return out;
}

void ToggleGroup::set_all_toggles_off(bool notify) {
    const bool allowed = allow_switch_off_;
    // Without this, set() would ask may_turn_off() and the last toggle still on would refuse.
    allow_switch_off_ = true;
    for (Toggle* t : active_toggles()) t->set(false, notify);
    allow_switch_off_ = allowed;
}

void ToggleGroup::on_startup() {
    if (allow_switch_off_ || any_toggles_on() || toggles_.empty()) return;
    if (Toggle* first = toggles_.front().get()) first->set_is_on(true);
}

void ToggleGroup::register_toggle(Toggle& toggle) {
    // Listed once at most, however often it registers; the order of registration decides which one
    // on_startup() turns on.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::unregister_toggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::toggle_turned_on(Toggle& toggle, bool notify) {
    const bool allowed = allow_switch_off_;
    // The toggle turned on may be disabled and so not listed; may_turn_off() would then keep the
    // last listed one on.
    allow_switch_off_ = true;
    for (Toggle* other : active_toggles())
        if (other != &toggle) other->set(false, notify);
    allow_switch_off_ = allowed;
}

bool ToggleGroup::may_turn_off(const Toggle& toggle) const {
    if (allow_switch_off_) return true;
    // With A and B both on, either may go off; with only A on, A must stay.
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [&](const Ref<Toggle>& t) { return t && t.get() != &toggle && t->is_on(); });
}

}  // namespace engine::ui
