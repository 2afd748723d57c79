#pragma once
// How images and raw images are drawn: stretched, nine-sliced or filled sprites, plain colours
// when there is no picture.
#include "ItemSpace.h"
#include "Painter.h"
#include "TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine::render {

// alpha: the canvas groups' alpha; scale: canvas pixels per unit (for nine-slice borders).
void draw_image(Painter& painter, TextureCache& textures, const ui::Image& image, const ItemSpace& space, float alpha,
                float scale);
void draw_raw_image(Painter& painter, TextureCache& textures, const ui::RawImage& image, const ItemSpace& space,
                    float alpha);

}  // namespace engine::render
