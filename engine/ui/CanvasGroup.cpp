/*
 * Works out how the alpha and switches of canvas groups add up along a chain of parents.
 * own_effect() merges the enabled groups on one object and combined() joins two levels;
 * effect_on() walks the chain for one object, while Effects::on() remembers results for many. The
 * setters do nothing unless the value changes.
 */
#include "CanvasGroup.h"

#include <algorithm>

#include "Selectable.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void CanvasGroup::set_alpha(float alpha) {
    // Clamped before the comparison, so 1.5 on a group already at 1 changes nothing.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    object().transform().mark_stale();
}

void CanvasGroup::set_interactable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // Controls below show whether they react.
    Effects effects;
    // One Effects is shared by the whole loop, so parents common to several controls are worked
    // out once.
    for (Selectable* control : object().get_components_in_children<Selectable>(true)) control->update_tint(effects);
}

void CanvasGroup::set_blocks_raycasts(bool on) {
    if (on == blocks_raycasts_) return;
    blocks_raycasts_ = on;
    UiRuntime::structure_changed(object());
}

void CanvasGroup::set_ignore_parent_groups(bool on) {
    if (on == ignore_parent_groups_) return;
    ignore_parent_groups_ = on;
    UiRuntime::structure_changed(object());
}

void CanvasGroup::on_enable() { UiRuntime::structure_changed(object()); }
void CanvasGroup::on_disable() { UiRuntime::structure_changed(object()); }

CanvasGroup::Effect CanvasGroup::own_effect(const SceneObject& object, bool& stops) {
    Effect effect;
    stops = false;
    object.for_each_component([&](Component& c) {
        CanvasGroup* g = component_cast<CanvasGroup>(&c);
        if (!g || !g->is_active_and_enabled()) return;
        effect.alpha *= g->alpha_;
        effect.interactable = effect.interactable && g->interactable_;
        effect.blocks_raycasts = effect.blocks_raycasts && g->blocks_raycasts_;
        // Stops only the walk above this object; other groups on the same object still count.
        stops = stops || g->ignore_parent_groups_;
    });
    return effect;
}

namespace {
CanvasGroup::Effect combined(CanvasGroup::Effect own, const CanvasGroup::Effect& above) {
    own.alpha *= above.alpha;
    own.interactable = own.interactable && above.interactable;
    own.blocks_raycasts = own.blocks_raycasts && above.blocks_raycasts;
    return own;
}
}  // namespace

CanvasGroup::Effect CanvasGroup::effect_on(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool stops = false;
        // Alphas multiply: 0.5 on the object under a parent at 0.5 gives 0.25.
        effect = combined(own_effect(*o, stops), effect);
        if (stops) break;
    }
    return effect;
}

CanvasGroup::Effect CanvasGroup::Effects::on(const SceneObject& object) {
    // Up to the first object known (or one whose groups ignore those above), then back down.
    Effect above;
    path_.clear();
    for (const SceneObject* o = &object; o; o = o->parent()) {
        // Entries are not updated later, so an Effects object must be dropped once a group or the
        // hierarchy changes.
        if (auto known = known_.find(o); known != known_.end()) {
            above = known->second;
            break;
        }
        bool stops = false;
        path_.emplace_back(o, own_effect(*o, stops));
        if (stops) break;
    }
    // Runs from the topmost object down, since each result needs its parent's. Each is stored, so
    // a later sibling stops at the shared parent.
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
        above = combined(it->second, above);
        known_.emplace(it->first, above);
    }
    return above;
}

}  // namespace engine::ui
