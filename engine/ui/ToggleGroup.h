#pragma once
// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Copyable<ToggleGroup> {
public:
    bool allow_switch_off() const { return allow_switch_off_; }
    void set_allow_switch_off(bool on) { allow_switch_off_ = on; }

    bool any_toggles_on() const;
    std::vector<Toggle*> active_toggles() const;
    // Turns every toggle off (notifying), even when switching off is not allowed.
    void set_all_toggles_off(bool notify = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    void on_startup() override;

private:
    friend class Toggle;
    void register_toggle(Toggle& toggle);
    void unregister_toggle(Toggle& toggle);
    // A member turned on: the others turn off.
    void toggle_turned_on(Toggle& toggle, bool notify);
    // Whether a member may turn off by itself.
    bool may_turn_off(const Toggle& toggle) const;

    bool allow_switch_off_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
