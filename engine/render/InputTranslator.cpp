/*
 * Turns SDL events into calls on the UI's event system and keeps no state between them. Mouse
 * positions are scaled from window points to pixels, finger positions from fractions of the
 * screen, so both arrive in the same units. Keys and buttons without a counterpart are dropped, as
 * are all other event types.
 */
#include "InputTranslator.h"

#include <optional>
#include <string>

namespace engine::render {
namespace {

using ui::Key;

// Extra mouse buttons give nothing, and translate() then ignores the whole event.
std::optional<ui::PointerButton> button_of(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return ui::PointerButton::Left;
        case SDL_BUTTON_RIGHT: return ui::PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return ui::PointerButton::Middle;
        default: return std::nullopt;
    }
}

// Relies on Key listing its letters, digits and F1 to F12 consecutively, as SDL does: SDLK_c is
// two past SDLK_a and becomes Key::A plus 2. Reordering those parts of Key would break this
// silently.
Key letter_or_digit(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    return Key::Unknown;
}

Vec2 scaled(float x, float y, Vec2 factor) { return {x * factor.x, y * factor.y}; }

}  // namespace

// Takes SDL's keycode, not the scancode, so letters follow the user's keyboard layout.
Key InputTranslator::key_of(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return letter_or_digit(key);
    }
}

// Each KMOD mask covers the left and right key, so either one sets the flag. Other modifiers, such
// as Caps Lock, are left out.
ui::KeyModifiers InputTranslator::modifiers_of(Uint16 modifiers) {
    ui::KeyModifiers out = ui::NoModifier;
    if (modifiers & KMOD_SHIFT) out |= ui::ShiftModifier;
    if (modifiers & KMOD_CTRL) out |= ui::ControlModifier;
    if (modifiers & KMOD_ALT) out |= ui::AltModifier;
    return out;
}

void InputTranslator::translate(const SDL_Event& event, Vec2 pixels_per_point, Vec2 screen, ui::EventSystem& events) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // With 2 pixels per point, a motion to (100, 50) is reported as (200, 100).
            events.pointer_moved(scaled(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                                        pixels_per_point));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            auto button = button_of(event.button.button);
            if (!button) return;
            // The pointer is moved first, so the press or release lands at the event's own
            // position even if no motion event came before it.
            events.pointer_moved(scaled(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                        pixels_per_point));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                events.button_down(*button);
            else
                events.button_up(*button);
            return;
        }
        case SDL_MOUSEWHEEL:
            // Left as the system reports it, so a "natural scrolling" setting is kept.
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // The precise values keep the fractions of a step that touchpads and fine wheels
            // report.
            events.wheel({event.wheel.preciseX, event.wheel.preciseY});
            return;
        case SDL_TEXTINPUT:
            // Typed text comes apart from the key events, already shaped by layout and input
            // method, as UTF-8. One key press can therefore cause both key_down() and
            // text_typed().
            events.text_typed(std::string(event.text.text));
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = key_of(event.key.keysym.sym);
            if (key == Key::Unknown) return;
            // SDL repeats the down event while a key is held, and each repeat is passed on as
            // another key_down(). Releases carry no modifiers.
            if (event.type == SDL_KEYDOWN)
                events.key_down(key, modifiers_of(event.key.keysym.mod));
            else
                events.key_up(key);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            ui::TouchPhase phase = event.type == SDL_FINGERDOWN   ? ui::TouchPhase::Began
                                   : event.type == SDL_FINGERUP ? ui::TouchPhase::Ended
                                                                : ui::TouchPhase::Moved;
            // SDL gives finger positions as fractions from 0 to 1: x 0.5 on a screen 1920 wide
            // becomes 960. The finger's id lets several touches be told apart.
            events.touch(static_cast<int>(event.tfinger.fingerId), phase,
                         {event.tfinger.x * screen.x, event.tfinger.y * screen.y});
            return;
        }
        default: return;
    }
}

}  // namespace engine::render
