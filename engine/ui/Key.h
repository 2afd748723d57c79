#pragma once
// Keys the toolkit and the program react to, independent of the window library.
#include <cstdint>

namespace engine::ui {

enum class Key {
    Unknown,
    Backspace, Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Enter, KeypadEnter, Escape, Tab, Space, BackQuote,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};

enum KeyModifier : std::uint8_t { NoModifier = 0, ShiftModifier = 1, ControlModifier = 2, AltModifier = 4 };
using KeyModifiers = std::uint8_t;

}  // namespace engine::ui
