/*
 * Fetches the left button's pointer record, or nullptr when there is no current event system.
 */
#include "editor/CustomStandaloneInputModule.h"

#include "engine/ui/EventSystem.h"

const engine::ui::PointerEvent* CustomStandaloneInputModule::GetPointerData() {
    auto* events = engine::ui::EventSystem::current_or_null();
    return events ? events->mouse_pointer(engine::ui::PointerButton::Left) : nullptr;
}
