#pragma once
// A region of a texture with nine-slice borders (in texture pixels), as images draw it.
#include <memory>
#include <string>

#include "Rect.h"
#include "Texture.h"

namespace engine::ui {

struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect region;   // in texture pixels, top-left origin; empty means the whole texture
    Edges border;  // nine-slice borders in texture pixels; all zero draws the region stretched
    std::string name;
    // An SVG file drawn instead of texture, rasterised at the size it is shown; border is then in
    // the file's units.
    std::string svg;

    Rect pixel_region() const {
        if (region.width > 0 && region.height > 0) return region;
        return texture ? Rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)} : Rect{};
    }
};

}  // namespace engine::ui
