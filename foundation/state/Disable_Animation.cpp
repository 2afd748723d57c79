#include "foundation/state/Disable_Animation.h"

#include "foundation/state/Functions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelAnimator.h"

namespace ui = engine::ui;

void Disable_Animation::on_frame() {
    auto* animator = get_component<ui::PanelAnimator>();
    // The click that opened the panel in this frame (a press and release handled before this
    // hook) is not one outside an open panel.
    const bool was_open = open_last_frame_;
    open_last_frame_ = animator && animator->get_bool("Open");
    auto* events = ui::EventSystem::current_or_null();
    if (!events || !was_open) return;
    const ui::InputState& input = events->input();
    if (!input.button_went_down(ui::PointerButton::Left) && !input.button_went_down(ui::PointerButton::Right) &&
        !input.button_went_down(ui::PointerButton::Middle))
        return;
    for (const auto& hit : events->raycast_all(input.mouse_position())) {
        if (!hit.object) continue;
        if (hit.object->name() == object().name()) return;
        if (Background && hit.object->name() == Background->name()) return;
    }
    if (animator) Functions::Play_Close_Panel(*animator);
    open_last_frame_ = false;
}

void Disable_Animation::remap_references(const engine::CloneMap& map) { Background = map.map(Background); }
