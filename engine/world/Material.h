#pragma once
// How a surface looks: its colour, the tint of a drawn line, and an optional picture.
#include <memory>

#include "engine/core/Color.h"
#include "Picture.h"

namespace engine::world {

struct Material {
    Color color = Color::white();
    // The tint a line or glow is drawn with; its alpha shows or hides it.
    Color tint_color = Color::white();
    std::shared_ptr<Picture> main_texture;
};

}  // namespace engine::world
