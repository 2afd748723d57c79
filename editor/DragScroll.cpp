/*
 * Adds the pointer's delta from the drag event to the object's world x and y and writes z back
 * unchanged, so depth stays as it was.
 */
#include "editor/DragScroll.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

void DragScroll::on_drag(engine::ui::PointerEvent& event) {
    auto* events = engine::ui::EventSystem::current_or_null();
    if (events && events->input().button_held(engine::ui::PointerButton::Right)) return;
    const engine::Vec3 at = transform().world_position();
    transform().set_world_position({at.x + event.delta.x, at.y + event.delta.y, at.z});
}
