/*
 * Moves a panel by the pointer's step while the handle stays on the screen, and restores pointer
 * and pivot when the drag ends. The two event handlers only pass their rectangles on to static
 * helpers, which keep no state between calls.
 */
#include "app/simulator/DragWindow.h"

#include "editor/CustomStandaloneInputModule.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CursorService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"

using engine::Vec2;
using engine::Vec3;

Vec3 DragWindow::MoveByHandle(const engine::ui::RectTransform& handle, engine::ui::RectTransform& moved, Vec2 delta) {
    engine::ui::CursorService::current().confine(true);
    const Vec3 at = handle.world_position();
    const Vec3 predicted{at.x + delta.x, at.y + delta.y, at.z};
    const Vec2 screen = engine::ui::Screen::size();
    // Only the handle's position is tested, not its whole rectangle.
    if (predicted.x > 0 && predicted.x < screen.x && predicted.y > 0 && predicted.y < screen.y) {
        const Vec3 from = moved.world_position();
        moved.set_world_position({from.x + delta.x, from.y + delta.y, from.z});
    }
    return predicted;
}

void DragWindow::EndDrag(engine::ui::RectTransform& moved) {
    auto& cursor = engine::ui::CursorService::current();
    cursor.confine(false);
    cursor.show_default();
    SetPivotInPlace(moved, {0.5f, 0.5f});
}

void DragWindow::SetPivotInPlace(engine::ui::RectTransform& rect, Vec2 pivot) {
    const Vec2 old = rect.pivot(), size = rect.rect().size();
    rect.set_pivot(pivot);
    // For a width of 200 and a pivot going from 0 to 0.5, (0 - 0.5) * 200 is -100, so the anchored
    // x grows by 100 and cancels the shift.
    rect.set_anchored_position(rect.anchored_position() - Vec2{(old.x - pivot.x) * size.x, (old.y - pivot.y) * size.y});
}

Vec2 DragWindow::PointerMovement(const engine::ui::PointerEvent& event) {
    // Negative ids count as the mouse; when there is no record for it, the event's own delta is
    // used.
    const engine::ui::PointerEvent* mouse = event.pointer_id < 0 ? CustomStandaloneInputModule::GetPointerData() : nullptr;
    return mouse ? mouse->delta : event.delta;
}

void DragWindow::on_drag(engine::ui::PointerEvent& event) {
    if (!rectTransform) return;
    predictedPosition = MoveByHandle(engine::ui::rect_of(object()), engine::ui::rect_of(*rectTransform), PointerMovement(event));
}

void DragWindow::on_end_drag(engine::ui::PointerEvent&) {
    if (rectTransform) EndDrag(engine::ui::rect_of(*rectTransform));
}
