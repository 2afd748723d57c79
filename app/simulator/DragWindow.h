#pragma once
// A panel that the user drags by a handle. While it drags the pointer stays inside the program's
// window, and a step that would carry the handle off the screen is not taken; at the end the
// pointer is let go and the panel's pivot goes back to its middle without moving it.
// The simulator window's title strip drags with the same step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

class DragWindow : public engine::Component, public engine::ui::DragHandler, public engine::ui::EndDragHandler {
public:
    // The panel that moves; the handle is this component's own object.
    engine::Ref<engine::SceneObject> rectTransform;
    // Where the handle would be after the current step.
    engine::Vec3 predictedPosition;

    void on_drag(engine::ui::PointerEvent& event) override;
    void on_end_drag(engine::ui::PointerEvent& event) override;

    // Confines the pointer and moves `moved` by delta when the handle would stay strictly inside
    // the screen; returns the handle's predicted place either way.
    static engine::Vec3 MoveByHandle(const engine::ui::RectTransform& handle, engine::ui::RectTransform& moved,
                                     engine::Vec2 delta);
    // The end of a drag or resize of `moved`: the pointer free with its own picture again, the
    // pivot back in the middle.
    static void EndDrag(engine::ui::RectTransform& moved);
    // Sets the pivot and shifts the anchored position to match, so the rectangle stays in place.
    static void SetPivotInPlace(engine::ui::RectTransform& rect, engine::Vec2 pivot);
    // The step's movement: the mouse pointer's record for a mouse drag, the event's own for a touch.
    static engine::Vec2 PointerMovement(const engine::ui::PointerEvent& event);
};
