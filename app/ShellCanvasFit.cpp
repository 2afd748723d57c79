/*
 * Picks scaling by width or by height from the window's shape, and refits only when that choice
 * changes.
 */
#include "app/ShellCanvasFit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

void ShellCanvasFit::fit() {
    auto* canvas = get_component<engine::ui::Canvas>();
    if (!canvas) return;
    const engine::Vec2 screen = engine::ui::Screen::size();
    const engine::Vec2 reference = canvas->reference_resolution();
    // Compares the two shapes without dividing: a 1000 x 720 window against 1280 x 720 gives
    // 720000 < 921600, so the width decides.
    const bool narrower = screen.x * reference.y < reference.x * screen.y;
    const float match = narrower ? 0.0f : 1.0f;
    if (canvas->match_width_or_height() != match) {
        canvas->set_match_width_or_height(match);
        canvas->fit_to_screen();
    }
}
