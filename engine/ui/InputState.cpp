/*
 * Turns press and release reports into per-frame state. begin_frame must run before a frame's
 * reports, as it clears the down and up flags.
 */
#include "InputState.h"

#include <algorithm>

namespace engine::ui {

void InputState::begin_frame() {
    for (State& s : buttons_) s.down = s.up = false;
    for (State& s : keys_) s.down = s.up = false;
    // Ended touches stay listed until the next frame begins.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
}

void InputState::set_button(PointerButton b, bool down) {
    State& s = buttons_[index(b)];
    // Repeated reports of a held button don't count as new presses.
    if (down && !s.held) s.down = true;
    if (!down && s.held) s.up = true;
    s.held = down;
}

void InputState::set_key(Key k, bool down) {
    State& s = keys_[index(k)];
    if (down && !s.held) s.down = true;
    if (!down && s.held) s.up = true;
    s.held = down;
}

void InputState::set_touch(const Touch& touch) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger_id == touch.finger_id; });
    if (it == touches_.end()) touches_.push_back(touch);
    else *it = touch;
}

}  // namespace engine::ui
