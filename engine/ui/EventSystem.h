#pragma once
// Turns window input into UI events. The window layer (and the test pointer driver) report input
// through the methods under "Input"; the reports are queued and dispatched before the frame hooks
// of the next frame. Dispatch raycasts every UI element at the pointer, top-most first, and sends
// enter, exit, down, up, click, begin drag, drag, end drag, drop and scroll to the components that
// implement the handlers (PointerHandlers.h), bubbling up to the first parent that has one.
//
// There is one event system per running engine; it exists from the first use of the toolkit.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "InputState.h"
#include "Key.h"
#include "PointerEvent.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class InputField;

class EventSystem {
public:
    // The event system of the running engine, made on first use.
    static EventSystem& current();
    // nullptr when the toolkit has not been used in the running engine.
    static EventSystem* current_or_null();

    // ---- Input (screen pixels, origin top-left, y down) ----
    void pointer_moved(Vec2 screen);
    void button_down(PointerButton button);
    void button_up(PointerButton button);
    // y > 0 scrolls content up (wheel turned away from the user).
    void wheel(Vec2 delta);
    // UTF-8 text typed (after the keyboard layout and input method).
    void text_typed(std::string text);
    void key_down(Key key, KeyModifiers modifiers = NoModifier);
    void key_up(Key key);
    // Touches act as the left button of their own pointer.
    void touch(int finger_id, TouchPhase phase, Vec2 screen);

    // Dispatches the queued input; the runtime calls this before the frame hooks.
    void process();

    // ---- Queries ----
    // Every raycast target under the point whose canvas groups let rays through, top-most first.
    std::vector<RaycastHit> raycast_all(Vec2 screen) const;
    // The top-most hit; nullptr when none.
    SceneObject* raycast(Vec2 screen) const;
    // Whether the mouse (pointer_id -1, -2, -3) or a touch is over a raycast target.
    bool is_pointer_over_ui(int pointer_id = -1) const;

    // The pointer record of a mouse button (left: pointer -1); none until the mouse was used.
    const PointerEvent* mouse_pointer(PointerButton button = PointerButton::Left) const;
    const InputState& input() const { return input_; }

    SceneObject* selected_object() const { return selected_.get(); }
    // Deselects the previous object (its DeselectHandlers) and selects this one.
    void set_selected_object(SceneObject* object);
    // The input field that takes typed text, if any.
    InputField* focused_input_field() const;

    // Pixels the pointer must move with a button held before a drag begins.
    float drag_threshold() const { return drag_threshold_; }
    void set_drag_threshold(float pixels) { drag_threshold_ = pixels; }

    // Copy and paste for input fields; the window layer may connect the system clipboard.
    struct Clipboard {
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
    };
    void set_clipboard(Clipboard clipboard) { clipboard_ = std::move(clipboard); }
    std::string clipboard_text() const;
    void set_clipboard_text(const std::string& text);

private:
    struct QueuedInput {
        enum Kind { Move, Down, Up, Wheel, TextTyped, KeyDown, KeyUp, TouchInput } kind = Move;
        Vec2 position;
        PointerButton button = PointerButton::Left;
        Key key = Key::Unknown;
        KeyModifiers modifiers = NoModifier;
        std::string text;
        int finger_id = 0;
        TouchPhase phase = TouchPhase::Began;
    };
    struct Pointer {
        int id = -1;
        PointerEvent event;
        bool pressed = false;
        // The hovered object and its parents, leaf first (enter and exit go to each of them).
        std::vector<Ref<SceneObject>> hovered;
    };

    static QueuedInput queued(QueuedInput::Kind kind, Vec2 position = {});
    Pointer& pointer_for(int pointer_id);
    Pointer* find_pointer(int pointer_id);
    void handle_move(Pointer& pointer, Vec2 position, bool update_hover_chain);
    void handle_press(Pointer& pointer, PointerButton button);
    void handle_release(Pointer& pointer);
    void handle_scroll(Vec2 delta);
    void update_hover(Pointer& pointer, SceneObject* hovered);
    void clear_hover(Pointer& pointer);
    void process_drag(Pointer& pointer);
    void handle_key(Key key, KeyModifiers modifiers);
    RaycastHit top_hit(Vec2 screen) const;

    std::deque<QueuedInput> queue_;
    std::deque<Pointer> pointers_;  // a deque keeps references to records valid as pointers appear
    InputState input_;
    Vec2 mouse_position_;
    bool mouse_used_ = false;
    Ref<SceneObject> selected_;
    bool selecting_ = false;
    float drag_threshold_ = 10;
    Clipboard clipboard_;
    std::string local_clipboard_;
};

}  // namespace engine::ui
