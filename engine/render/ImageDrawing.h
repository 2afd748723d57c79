#pragma once
// How images and raw images are drawn: stretched, nine-sliced or filled sprites, plain colours
// when there is no picture.
#include "ImageCache.h"
#include "ItemSpace.h"
#include "Painter.h"
#include "SvgPicture.h"
#include "TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine::render {

// alpha: the canvas groups' alpha; scale: canvas pixels per unit (for nine-slice borders).
// Unrotated stretched and sliced images are drawn from ready-made pictures of their size
// (images); the others piece by piece from the picture itself (textures). A sprite that names
// an SVG is drawn from a raster made for its size (svgs).
void draw_image(Painter& painter, TextureCache& textures, ImageCache& images, SvgPictures& svgs,
                const ui::Image& image, const ItemSpace& space, float alpha, float scale);
void draw_raw_image(Painter& painter, TextureCache& textures, const ui::RawImage& image, const ItemSpace& space,
                    float alpha);

}  // namespace engine::render
