#include "CanvasGroup.h"

#include <algorithm>

#include "Selectable.h"
#include "UiRuntime.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

void CanvasGroup::set_alpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    object().transform().mark_stale();
}

void CanvasGroup::set_interactable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // Controls below show whether they react.
    for (Selectable* control : object().get_components_in_children<Selectable>(true)) control->update_tint();
}

void CanvasGroup::set_blocks_raycasts(bool on) {
    if (on == blocks_raycasts_) return;
    blocks_raycasts_ = on;
    UiRuntime::structure_changed();
}

void CanvasGroup::set_ignore_parent_groups(bool on) {
    if (on == ignore_parent_groups_) return;
    ignore_parent_groups_ = on;
    UiRuntime::structure_changed();
}

void CanvasGroup::on_enable() { UiRuntime::structure_changed(); }
void CanvasGroup::on_disable() { UiRuntime::structure_changed(); }

CanvasGroup::Effect CanvasGroup::effect_on(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        o->for_each_component([&](Component& c) {
            CanvasGroup* g = component_cast<CanvasGroup>(&c);
            if (!g || !g->is_active_and_enabled()) return;
            effect.alpha *= g->alpha_;
            effect.interactable = effect.interactable && g->interactable_;
            effect.blocks_raycasts = effect.blocks_raycasts && g->blocks_raycasts_;
            stop = stop || g->ignore_parent_groups_;
        });
        if (stop) break;
    }
    return effect;
}

}  // namespace engine::ui
