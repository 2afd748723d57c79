#pragma once
// Hands the window's input to the UI's event system: mouse, wheel, keyboard, typed text and
// touch. Window coordinates are in points; the UI works in drawing pixels, which differ on
// high-DPI screens.
#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Key.h"

namespace engine::render {

class InputTranslator {
public:
    // pixels_per_point: drawing pixels per window point on each axis; screen: the drawing size
    // in pixels (touch positions arrive as fractions of it).
    static void translate(const SDL_Event& event, Vec2 pixels_per_point, Vec2 screen, ui::EventSystem& events);

    static ui::Key key_of(SDL_Keycode key);
    static ui::KeyModifiers modifiers_of(Uint16 modifiers);
};

}  // namespace engine::render
