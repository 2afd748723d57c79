#pragma once
// Buttons and keys as the current frame sees them: held, went down this frame, went up this
// frame. The event system fills it from the window's input before the frame hooks run.
#include <array>
#include <vector>

#include "Key.h"
#include "PointerEvent.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int finger_id = 0;
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    bool button_held(PointerButton b) const { return buttons_[index(b)].held; }
    bool button_went_down(PointerButton b) const { return buttons_[index(b)].down; }
    bool button_went_up(PointerButton b) const { return buttons_[index(b)].up; }
    bool key_held(Key k) const { return keys_[index(k)].held; }
    bool key_went_down(Key k) const { return keys_[index(k)].down; }
    bool key_went_up(Key k) const { return keys_[index(k)].up; }
    Vec2 mouse_position() const { return mouse_position_; }
    // Touches present this frame (ended ones included for the frame they ended in).
    const std::vector<Touch>& touches() const { return touches_; }
    int touch_count() const { return static_cast<int>(touches_.size()); }

    void begin_frame();
    void set_button(PointerButton b, bool down);
    void set_key(Key k, bool down);
    void set_mouse_position(Vec2 p) { mouse_position_ = p; }
    void set_touch(const Touch& touch);

private:
    struct State {
        bool held = false, down = false, up = false;
    };
    static std::size_t index(PointerButton b) { return static_cast<std::size_t>(b); }
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    std::array<State, 3> buttons_{};
    std::array<State, static_cast<std::size_t>(Key::Count)> keys_{};
    Vec2 mouse_position_;
    std::vector<Touch> touches_;
};

}  // namespace engine::ui
