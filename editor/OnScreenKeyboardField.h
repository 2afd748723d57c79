#pragma once
// What the fields typed into with an on-screen keyboard (the numeric pad, the text keyboard) share.
namespace engine::ui {
class InputField;
}

// On-screen keyboards stand in for the system keyboard only on touch screens.
bool on_touch_screen();

// The system keyboard never opens for the field, and the field must not look disabled.
void hand_to_on_screen_keyboard(engine::ui::InputField& field);
