#pragma once
// A white rounded rectangle as a nine-slice sprite. An image with this sprite, set to Sliced and
// tinted by its colour, draws a panel or block with round corners at any size, through the same
// fast sliced drawing as pictures (no per-pixel shape work each frame).
#include <memory>

#include "engine/ui/Sprite.h"

namespace engine::render {

// radius in texture pixels (at least 1); the same sprite is handed out for the same radius.
std::shared_ptr<const ui::Sprite> rounded_rect_sprite(int radius);

}  // namespace engine::render
