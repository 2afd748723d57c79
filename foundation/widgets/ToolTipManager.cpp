/*
 * Listens to a static event while enabled and shows the announced text near the pointer after a
 * delay. Handlers raise the event without knowing the panel; a shown message sets the text and
 * restarts the wait, and a hidden one parks the panel.
 */
#include "foundation/widgets/ToolTipManager.h"

#include "foundation/widgets/CanvasForceTopSort.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

HubEvent<const ToolTipMessage&> ToolTipManager::OnToolTip("OnToolTip");

void ToolTipManager::RaiseOnToolTip(const ToolTipMessage& message) { OnToolTip.raise(message); }

void ToolTipManager::on_startup() { myRectTransform = &object(); }

// Drawn above every other canvas: at the first frame the scene's canvases are all enabled.
void ToolTipManager::on_first_frame() {
    if (auto* sort = get_component<TolvarCommon::CanvasForceTopSort>()) sort->ForceToTop();
}

void ToolTipManager::on_enable() {
    subscription_ = OnToolTip.add([this](const ToolTipMessage& message) { SetToolTip(message); });
}

void ToolTipManager::on_disable() { subscription_ = EventSubscription(); }

void ToolTipManager::SetToolTip(const ToolTipMessage& message) {
    if (!message.shown) {
        transform().set_world_position(defaultPosition);
        // Without this stop, a control left during the wait would still bring up its tip.
        if (positionToolTip) stop_routine(positionToolTip);
        positionToolTip = {};
        return;
    }
    if (toolTipTextBox) toolTipTextBox->set_text(message.text);
    // Only the newest request may place the panel, so moving between controls starts the full
    // delay again.
    if (positionToolTip) stop_routine(positionToolTip);
    positionToolTip = start_routine(place_after_delay());
}

engine::Routine ToolTipManager::place_after_delay() {
    co_await engine::wait_seconds(delay);
    // Cleared once the wait is over, so SetToolTip does not stop a routine that has already run.
    positionToolTip = {};
    auto* events = ui::EventSystem::current_or_null();
    if (!events) co_return;
    const engine::Vec2 pointer = events->input().mouse_position();
    transform().set_world_position({pointer.x, pointer.y - 10, 0});
}
