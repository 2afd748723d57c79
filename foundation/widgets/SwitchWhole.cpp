/*
 * Flips the toggle on the object's first child; without a child or a toggle there, nothing is
 * switched.
 */
#include "foundation/widgets/SwitchWhole.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

void SwitchWhole::Invoke_Switch() {
    engine::Log::info("pressed");
    if (object().child_count() == 0) return;
    if (auto* toggle = object().child(0).get_component<engine::ui::Toggle>()) toggle->set_is_on(!toggle->is_on());
}
