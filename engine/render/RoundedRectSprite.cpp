#include "RoundedRectSprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace engine::render {
namespace {

constexpr int samples = 4;  // per axis and pixel, for smooth corner edges

// How much of the pixel at x, y lies inside the rounded square of side size.
float coverage(int x, int y, int size, int radius) {
    int inside = 0;
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
            float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / samples;
            float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / samples;
            // Distance past the inner square whose corners are the arcs' centres.
            float dx = std::max({static_cast<float>(radius) - px, px - static_cast<float>(size - radius), 0.0f});
            float dy = std::max({static_cast<float>(radius) - py, py - static_cast<float>(size - radius), 0.0f});
            if (dx * dx + dy * dy <= static_cast<float>(radius * radius)) ++inside;
        }
    return static_cast<float>(inside) / (samples * samples);
}

std::shared_ptr<const ui::Sprite> make(int radius) {
    // The corners and one stretchable pixel between them.
    int size = radius * 2 + 1;
    auto texture = std::make_shared<ui::Texture>();
    texture->width = texture->height = size;
    texture->name = "rounded rectangle " + std::to_string(radius);
    texture->pixels.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &texture->pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(coverage(x, y, size, radius) * 255.0f));
        }
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->texture = texture;
    float border = static_cast<float>(radius);
    sprite->border = {border, border, border, border};
    sprite->name = texture->name;
    return sprite;
}

}  // namespace

std::shared_ptr<const ui::Sprite> rounded_rect_sprite(int radius) {
    radius = std::max(1, radius);
    static std::map<int, std::shared_ptr<const ui::Sprite>> made;
    auto& sprite = made[radius];
    if (!sprite) sprite = make(radius);
    return sprite;
}

}  // namespace engine::render
