/*
 * Closes the panel it sits on when a mouse button goes down away from it.
 */
#include "app/shared/Disable_Animation.h"

#include "app/shared/Functions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelAnimator.h"

namespace ui = engine::ui;

void Disable_Animation::on_frame() {
    auto* events = ui::EventSystem::current_or_null();
    if (!events) return;
    const ui::InputState& input = events->input();
    if (!input.button_went_down(ui::PointerButton::Left) && !input.button_went_down(ui::PointerButton::Right) &&
        !input.button_went_down(ui::PointerButton::Middle))
        return;
    // Hits are matched by name, not identity. A press on a child with another name keeps the panel
    // open only if the panel or Background is also among the hits.
    for (const auto& hit : events->raycast_all(input.mouse_position())) {
        if (!hit.object) continue;
        if (hit.object->name() == object().name()) return;
        if (Background && hit.object->name() == Background->name()) return;
    }
    if (auto* animator = get_component<ui::PanelAnimator>()) Functions::Play_Close_Panel(*animator);
}

void Disable_Animation::remap_references(const engine::CloneMap& map) { Background = map.map(Background); }
