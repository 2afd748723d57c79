#include "Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ColorBytes.h"

namespace engine::render {
namespace {

SDL_Color to_sdl(ui::Color c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }

SDL_FPoint to_point(Vec2 v) { return {v.x, v.y}; }

SDL_Rect whole_pixels(const ui::Rect& r) {
    int left = static_cast<int>(std::lround(r.left())), top = static_cast<int>(std::lround(r.top()));
    int right = static_cast<int>(std::lround(r.right())), bottom = static_cast<int>(std::lround(r.bottom()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void tint(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

constexpr std::array<int, 6> quad_indices{0, 1, 2, 0, 2, 3};

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

Vec2 Painter::target_size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Painter::clear(ui::Color color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = to_sdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Painter::set_clip(const std::optional<ui::Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = whole_pixels(*clip);
    // An empty clip rectangle means "no clip" to SDL; a one-pixel one outside the target hides all.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::fill(const ItemSpace& space, const ui::Rect& local, ui::Color color) {
    SDL_Color c = to_sdl(color);
    if (c.a == 0) return;
    if (space.axis_aligned()) {
        ui::Rect r = space.screen_rect(local);
        SDL_FRect dst{r.x, r.y, r.width, r.height};
        // Opaque fills skip blending: most panels are opaque and blending costs in software.
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    auto corners = space.corners_of(local);
    std::array<SDL_Vertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) v[i] = {to_point(corners[i]), c, {0, 0}};
    draw_triangles(nullptr, v, quad_indices);
}

void Painter::draw(SDL_Texture* texture, const TexturedPiece& piece, const ItemSpace& space, ui::Color color) {
    SDL_Color c = to_sdl(color);
    if (c.a == 0) return;
    if (space.axis_aligned()) {
        ui::Rect r = space.screen_rect(piece.target);
        SDL_Rect src = whole_pixels(piece.source);
        SDL_FRect dst{r.x, r.y, r.width, r.height};
        tint(texture, c);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    int tw = 1, th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    auto corners = space.corners_of(piece.target);
    const ui::Rect& s = piece.source;
    std::array<SDL_FPoint, 4> uv{SDL_FPoint{s.left() / tw, s.top() / th}, SDL_FPoint{s.right() / tw, s.top() / th},
                                 SDL_FPoint{s.right() / tw, s.bottom() / th}, SDL_FPoint{s.left() / tw, s.bottom() / th}};
    std::array<SDL_Vertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) v[i] = {to_point(corners[i]), c, uv[i]};
    draw_triangles(texture, v, quad_indices);
}

void Painter::draw_fan(SDL_Texture* texture, const TexturedPiece& whole, const FanPolygon& fan, const ItemSpace& space,
                       ui::Color color) {
    SDL_Color c = to_sdl(color);
    if (c.a == 0 || fan.count < 3) return;
    int tw = 1, th = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    std::array<SDL_Vertex, 8> v{};
    for (std::size_t i = 0; i < fan.count; ++i) {
        Vec2 f = fan.points[i];
        Vec2 local{whole.target.x + f.x * whole.target.width, whole.target.y + f.y * whole.target.height};
        SDL_FPoint uv{(whole.source.x + f.x * whole.source.width) / tw, (whole.source.y + f.y * whole.source.height) / th};
        v[i] = {to_point(space.to_screen(local)), c, uv};
    }
    std::array<int, 3 * 6> indices{};
    std::size_t n = 0;
    for (std::size_t i = 1; i + 1 < fan.count; ++i) {
        indices[n++] = 0;
        indices[n++] = static_cast<int>(i);
        indices[n++] = static_cast<int>(i + 1);
    }
    draw_triangles(texture, std::span(v.data(), fan.count), std::span(indices.data(), n));
}

void Painter::draw_polyline(std::span<const Vec2> points, float width, ui::Color color) {
    SDL_Color c = to_sdl(color);
    if (c.a == 0 || points.size() < 2 || width <= 0) return;
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    v.reserve((points.size() - 1) * 4);
    indices.reserve((points.size() - 1) * 6);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        Vec2 along = b - a;
        float length = along.length();
        if (length <= 0) continue;
        Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f / length);
        int base = static_cast<int>(v.size());
        for (Vec2 p : {a + side, b + side, b - side, a - side}) v.push_back({to_point(p), c, {0, 0}});
        for (int k : quad_indices) indices.push_back(base + k);
    }
    draw_triangles(nullptr, v, indices);
}

void Painter::draw_triangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    // The vertices carry the colour; a tint left on the texture by a rectangle copy must not add to it.
    if (texture) tint(texture, {255, 255, 255, 255});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace engine::render
