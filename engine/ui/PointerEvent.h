#pragma once
// The pointer record handed to handlers. Positions are screen pixels, origin top-left, y down.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Graphic;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// Mouse pointers have the ids -1 (left), -2 (right) and -3 (middle); touches their finger number.
constexpr int mouse_pointer_id(PointerButton button) { return -1 - static_cast<int>(button); }

struct RaycastHit {
    SceneObject* object = nullptr;
    const Graphic* graphic = nullptr;
    int order = 0;  // draw order: larger is nearer the viewer
};

struct PointerEvent {
    int pointer_id = -1;
    PointerButton button = PointerButton::Left;
    Vec2 position;        // where the pointer is now
    Vec2 delta;           // movement since the previous event of this pointer
    Vec2 press_position;  // where the button went down
    Vec2 scroll_delta;    // wheel movement (y > 0: away from the user)
    Ref<SceneObject> pointer_enter;    // the object under the pointer (the one that got enter)
    Ref<SceneObject> pointer_press;    // the object that took the press (down handler or click handler)
    Ref<SceneObject> raw_pointer_press;// the object hit when the button went down
    Ref<SceneObject> pointer_drag;     // the object that receives drag events; the dragged object on drop
    RaycastHit current_raycast;        // the top-most hit under the pointer
    RaycastHit press_raycast;          // the top-most hit when the button went down
    bool dragging = false;
    bool eligible_for_click = false;
    int click_count = 0;
    double click_time = 0;             // unscaled time of the last click
    bool used = false;                 // a handler may mark the event used
};

}  // namespace engine::ui
