/*
 * Looks the panel up through the inventory on each call and keeps no pointer, so without an
 * inventory or a panel nothing happens.
 */
#include "SendingPanel.h"

#include "foundation/state/Inventory.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/SceneObject.h"

namespace sending_panel {

namespace {

engine::SceneObject* panel() {
    Inventory* inventory = Inventory::Instance;
    return inventory ? inventory->Sending_Panel.get() : nullptr;
}

void fill(float percent) {
    if (engine::SceneObject* shown = panel())
        if (auto* bar = shown->get_component_in_children<TolvarCommon::ProgressBarUI>(true)) bar->SetPercentage(percent);
}

}  // namespace

void show(bool visible) {
    if (engine::SceneObject* shown = panel()) shown->set_active(visible);
}

void hide_and_reset() {
    show(false);
    fill(0);
}

// A panel shown again before this routine ends is still hidden by its last step.
engine::Routine close_with_animation() {
    fill(75);
    co_await engine::wait_seconds(0.6);
    fill(100);
    co_await engine::wait_seconds(0.4);
    hide_and_reset();
}

}  // namespace sending_panel
