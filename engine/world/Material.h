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
    // A trail painted over the surface, laid out by its mesh's second texture coordinates.
    std::shared_ptr<Picture> paint_map;
};

}  // namespace engine::world
