/*
 * Turns pointer drags on a handle into moves or resizes of the shared WindowShelf, and passes on
 * the end of the drag.
 */
#include "app/WindowShelfHandle.h"

#include "app/WindowShelf.h"
#include "engine/ui/EventSystem.h"

namespace {
// The mouse pointer's record gives the step's movement; a touch brings its own.
engine::Vec2 movement(const engine::ui::PointerEvent& event) {
    const auto* events = engine::ui::EventSystem::current_or_null();
    const auto* mouse = events ? events->mouse_pointer() : nullptr;
    // A negative pointer id means the mouse; without a mouse record the event's own delta is used.
    return event.pointer_id < 0 && mouse ? mouse->delta : event.delta;
}
}  // namespace

void WindowShelfHandle::on_drag(engine::ui::PointerEvent& event) {
    if (!WindowShelf::Instance) return;
    // An empty border moves the whole window.
    if (border.empty()) WindowShelf::Instance->Drag_Window(movement(event));
    else WindowShelf::Instance->Resize_Window(border, movement(event));
}

void WindowShelfHandle::on_end_drag(engine::ui::PointerEvent&) {
    if (WindowShelf::Instance) WindowShelf::Instance->EndDrag_Window();
}
