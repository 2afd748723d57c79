/*
 * Hands each drag step of the title strip or a border to the one shelf window: an empty border
 * moves it, another resizes it, and without a window both events are dropped.
 */
#include "app/simulator/WindowShelfHandle.h"

#include "app/simulator/DragWindow.h"
#include "app/simulator/WindowShelf.h"

void WindowShelfHandle::on_drag(engine::ui::PointerEvent& event) {
    if (!WindowShelf::Instance) return;
    const engine::Vec2 step = DragWindow::PointerMovement(event);
    if (border.empty()) WindowShelf::Instance->Drag_Window(step);
    else WindowShelf::Instance->Resize_Window(border, step);
}

void WindowShelfHandle::on_end_drag(engine::ui::PointerEvent&) {
    if (WindowShelf::Instance) WindowShelf::Instance->EndDrag_Window();
}
