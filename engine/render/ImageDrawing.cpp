/*
 * Chooses how an image reaches the painter: as a plain colour, as one copy of a ready-made
 * texture, or as pieces of the whole picture's texture. draw_image() tries them in that order,
 * after replacing an SVG sprite by its raster, and falls back to a plain colour when no texture
 * can be had. draw_raw_image() has no ready-made route and cuts its source by the uv rectangle.
 * All geometry is in the item's local space, which the painter maps to the screen.
 */
#include "ImageDrawing.h"

#include <algorithm>
#include <cmath>

#include "ColorBytes.h"
#include "ImageFill.h"
#include "ImageTiling.h"
#include "NineSlice.h"

namespace engine::render {
namespace {

// The target rectangle shrunk to the source's proportions, centred.
ui::Rect keep_aspect(const ui::Rect& target, const ui::Rect& source) {
    // Returning early avoids dividing by an empty source. Otherwise a 100 by 50 source in a 200 by
    // 200 target gets scale 2 and becomes 200 by 100, placed at y 50.
    if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) return target;
    float scale = std::min(target.width / source.width, target.height / source.height);
    float w = source.width * scale, h = source.height * scale;
    return {target.x + (target.width - w) * 0.5f, target.y + (target.height - h) * 0.5f, w, h};
}

// A null texture stands for an image without a picture, so filled images share one path for both
// cases.
void draw_piece(Painter& painter, SDL_Texture* texture, const TexturedPiece& piece, const ItemSpace& space,
                ui::Color color) {
    if (texture)
        painter.draw(texture, piece, space, color);
    else
        painter.fill(space, piece.target, color);
}

void draw_filled(Painter& painter, SDL_Texture* texture, const ui::Image& image, const TexturedPiece& whole,
                 const ItemSpace& space, ui::Color color) {
    if (image.fill_method() == ui::FillMethod::Radial360) {
        // A full turn is simply the whole rectangle, so no fan is needed.
        if (image.fill_amount() >= 1) {
            draw_piece(painter, texture, whole, space, color);
            return;
        }
        painter.draw_fan(texture, whole, radial_fill(image.fill_origin(), image.fill_clockwise(), image.fill_amount()),
                         space, color);
        return;
    }
    // linear_fill() gives nothing for an amount of 0, and then nothing is drawn.
    if (auto shown = linear_fill(whole, image.fill_method(), image.fill_origin(), image.fill_amount()))
        draw_piece(painter, texture, *shown, space, color);
}

// The part of the item's local rectangle inside the painter's clip and the drawn-on target.
ui::Rect visible_local(const Painter& painter, const ItemSpace& space, const ui::Rect& local) {
    // A turned item cannot be mapped back by scaling alone, so its whole rectangle counts as
    // visible.
    if (!space.axis_aligned()) return local;
    const ui::Rect on_screen = space.screen_rect(local);
    const Vec2 size = painter.target_size();
    ui::Rect shown = ui::Rect::intersection(on_screen, {0, 0, size.x, size.y});
    if (painter.clip()) shown = ui::Rect::intersection(shown, *painter.clip());
    // The empty rectangle makes for_each_tile() list no tiles, and the check keeps the divisions
    // below from meeting zero.
    if (on_screen.width <= 0 || on_screen.height <= 0 || shown.width <= 0 || shown.height <= 0) return {};
    // Local units per screen pixel. If 100 local units cover 200 pixels and the clip hides the
    // first 50, the visible part starts 25 units in.
    const float sx = local.width / on_screen.width, sy = local.height / on_screen.height;
    return {local.x + (shown.x - on_screen.x) * sx, local.y + (shown.y - on_screen.y) * sy, shown.width * sx,
            shown.height * sy};
}

void draw_tiled(Painter& painter, SDL_Texture* texture, const ui::Rect& source, const ui::Rect& target,
                const ItemSpace& space, ui::Color color, float scale) {
    // A 32 pixel source at scale 2 gives tiles 64 local pixels wide.
    const Vec2 tile{source.width * scale, source.height * scale};
    for_each_tile(source, tile, target, visible_local(painter, space, target),
                  [&](const TexturedPiece& piece) { painter.draw(texture, piece, space, color); });
}

}  // namespace

void draw_image(Painter& painter, TextureCache& textures, ImageCache& images, SvgPictures& svgs,
                const ui::Image& image, const ItemSpace& space, float alpha, float scale) {
    ui::Color color = image.draw_color();
    color.a *= alpha;
    // Invisible images leave before any SVG is rastered or texture made.
    if (color.a <= 0) return;
    const ui::Sprite* sprite = image.sprite().get();
    // Declared out here because sprite may point to it until the function ends.
    ui::Sprite rastered;
    if (sprite && !sprite->svg.empty()) {
        const bool at_scale = image.type() == ui::ImageType::Sliced || image.type() == ui::ImageType::Tiled;
        rastered = svgs.raster_sprite(*sprite, at_scale, space.size(), scale);
        sprite = &rastered;
        if (at_scale) scale = 1;  // the raster's borders and tiles are already at the drawn scale
    }
    const bool has_picture = sprite && sprite->texture && !sprite->texture->empty();
    ui::Rect target{0, 0, space.size().x, space.size().y};
    ui::Rect source = has_picture ? sprite->pixel_region() : ui::Rect{};
    if (!has_picture) {
        // Without a picture a filled image still shows only its filled part, in plain colour.
        if (image.type() == ui::ImageType::Filled)
            draw_filled(painter, nullptr, image, {source, target}, space, color);
        else
            painter.fill(space, target, color);
        return;
    }
    // Sliced images always cover the full target, since their borders depend on it.
    if (image.preserve_aspect() && image.type() != ui::ImageType::Sliced) target = keep_aspect(target, source);
    const bool sliced = image.type() == ui::ImageType::Sliced;

    // A tiled picture may be far larger than the screen: it is not composed into one texture.
    const bool composable = image.type() == ui::ImageType::Simple || image.type() == ui::ImageType::Sliced;
    if (composable && space.axis_aligned()) {
        // The size is rounded to whole pixels, so 99.6 and 100.2 share an entry. The border counts
        // only when sliced, and the look holds the colour without alpha, so a fading image keeps
        // using the same texture.
        ImageLook look{source, sliced ? sprite->border : ui::Edges{}, scale, sliced,
                       static_cast<int>(std::lround(target.width)), static_cast<int>(std::lround(target.height)),
                       rgb_bytes(color)};
        // Gets nullptr when a side rounds to 0 or exceeds largest_side, or when the upload failed;
        // the image is then drawn in pieces below.
        if (const ImageCache::Entry* ready = images.get(sprite->texture, look)) {
            ui::Rect at{std::round(target.x), std::round(target.y), static_cast<float>(look.width),
                        static_cast<float>(look.height)};
            // The tint is already in the texture, so only the alpha is applied here; the colour
            // would otherwise count twice.
            painter.draw(ready->texture, {{0, 0, at.width, at.height}, at}, space,
                         ui::Color::white().with_alpha(color.a));
            return;
        }
    }

    SDL_Texture* texture = textures.get(sprite->texture);
    if (!texture) {
        painter.fill(space, target, color);
        return;
    }
    switch (image.type()) {
        case ui::ImageType::Sliced:
            for (const TexturedPiece& piece : nine_slice(source, sprite->border, target, scale))
                painter.draw(texture, piece, space, color);
            return;
        case ui::ImageType::Filled: draw_filled(painter, texture, image, {source, target}, space, color); return;
        case ui::ImageType::Simple: painter.draw(texture, {source, target}, space, color); return;
        case ui::ImageType::Tiled: draw_tiled(painter, texture, source, target, space, color, scale); return;
    }
}

void draw_raw_image(Painter& painter, TextureCache& textures, const ui::RawImage& image, const ItemSpace& space,
                    float alpha) {
    ui::Color color = image.draw_color();
    color.a *= alpha;
    ui::Rect target{0, 0, space.size().x, space.size().y};
    SDL_Texture* texture = textures.get(image.texture());
    if (!texture) {
        painter.fill(space, target, color);
        return;
    }
    const ui::Texture& picture = *image.texture();
    ui::Rect uv = image.uv_rect();
    // Pictures are drawn once, not repeated: the shown part is kept inside the picture.
    float left = std::clamp(uv.left(), 0.0f, 1.0f), right = std::clamp(uv.right(), 0.0f, 1.0f);
    float top = std::clamp(uv.top(), 0.0f, 1.0f), bottom = std::clamp(uv.bottom(), 0.0f, 1.0f);
    // From fractions to pixels: a uv range of 0.25 to 0.75 on a picture 200 wide gives x 50 and
    // width 100.
    ui::Rect source{left * picture.width, top * picture.height, (right - left) * picture.width,
                    (bottom - top) * picture.height};
    // A uv rectangle wholly outside the picture, such as 1.2 to 1.5, clamps to zero width and
    // draws nothing.
    if (source.width <= 0 || source.height <= 0) return;
    painter.draw(texture, {source, target}, space, color);
}

}  // namespace engine::render
