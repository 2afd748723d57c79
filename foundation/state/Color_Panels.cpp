/*
 * Sets the Image's sprite or tint once, at startup; without published board flags the default look
 * is used, and without an Image nothing happens.
 */
#include "foundation/state/Color_Panels.h"

#include "foundation/state/BoardFlags.h"
#include "engine/ui/Image.h"

void Color_Panels::on_startup() {
    auto* image = get_component<engine::ui::Image>();
    if (!image) return;
    const bool dorv = BoardFlags::Current && BoardFlags::Current->_isDorv;
    if (is_pattern_img)
        image->set_sprite(dorv ? Pattern_For_Dorv : Pattern_Default);
    else
        image->set_color(dorv ? DorvColor : DefaultColor);
}
