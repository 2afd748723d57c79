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
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = to_sdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Painter::clear_area(const ui::Rect& area, ui::Color color) {
    set_clip(area);
    SDL_Rect r = whole_pixels(area);
    SDL_Color c = to_sdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &r);
}

void Painter::set_clip(const std::optional<ui::Rect>& clip) {
    clip_ = clip;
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
        cover(r.min(), r.max());
        if (measuring_) return;
        // Each edge goes to its nearest pixel edge, so fills that meet (the rows of an open list)
        // leave no line between them where what lies under shows.
        const SDL_Rect dst = whole_pixels(r);
        // Opaque fills skip blending: most panels are opaque and blending costs in software.
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &dst);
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
        // Only copies at the picture's own size: a stretched copy picks other picture pixels
        // when clipped, and a frame that draws part of the window must match a whole one. The
        // copy starts on a whole pixel: one that starts between pixels (an item of a scaled
        // window) samples the picture unevenly and drops or doubles its columns.
        if (std::lround(r.width) == src.w && std::lround(r.height) == src.h) {
            const SDL_FRect dst{std::round(r.x), std::round(r.y), static_cast<float>(src.w), static_cast<float>(src.h)};
            cover({dst.x, dst.y}, {dst.x + dst.w, dst.y + dst.h});
            if (measuring_) return;
            tint(texture, c);
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
            return;
        }
    }
    int tw = 1, th = 1;
    if (!measuring_) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    auto corners = space.corners_of(piece.target);
    const ui::Rect& s = piece.source;
    std::array<SDL_FPoint, 4> uv{SDL_FPoint{s.left() / tw, s.top() / th}, SDL_FPoint{s.right() / tw, s.top() / th},
                                 SDL_FPoint{s.right() / tw, s.bottom() / th}, SDL_FPoint{s.left() / tw, s.bottom() / th}};
    std::array<SDL_Vertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) v[i] = {to_point(corners[i]), c, uv[i]};
    draw_polygon(texture, v);
}

void Painter::draw_fan(SDL_Texture* texture, const TexturedPiece& whole, const FanPolygon& fan, const ItemSpace& space,
                       ui::Color color) {
    SDL_Color c = to_sdl(color);
    if (c.a == 0 || fan.count < 3) return;
    int tw = 1, th = 1;
    if (texture && !measuring_) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    std::array<SDL_Vertex, 8> v{};
    for (std::size_t i = 0; i < fan.count; ++i) {
        Vec2 f = fan.points[i];
        Vec2 local{whole.target.x + f.x * whole.target.width, whole.target.y + f.y * whole.target.height};
        SDL_FPoint uv{(whole.source.x + f.x * whole.source.width) / tw, (whole.source.y + f.y * whole.source.height) / th};
        v[i] = {to_point(space.to_screen(local)), c, uv};
    }
    draw_polygon(texture, std::span(v.data(), fan.count));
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

void Painter::draw_polygon(SDL_Texture* texture, std::span<const SDL_Vertex> corners) {
    // Triangles about the centre: SDL's software renderer turns two triangles that form an
    // upright rectangle into a stretched copy, which picks other picture pixels when clipped.
    std::array<SDL_Vertex, most_polygon_corners + 1> v{};
    std::array<int, most_polygon_corners * 3> indices{};
    const std::size_t n = std::min(corners.size(), most_polygon_corners);
    if (n < 3) return;
    SDL_Vertex centre{{0, 0}, corners[0].color, {0, 0}};
    for (std::size_t i = 0; i < n; ++i) {
        v[i] = corners[i];
        centre.position = {centre.position.x + corners[i].position.x / n, centre.position.y + corners[i].position.y / n};
        centre.tex_coord = {centre.tex_coord.x + corners[i].tex_coord.x / n, centre.tex_coord.y + corners[i].tex_coord.y / n};
        indices[3 * i] = static_cast<int>(i);
        indices[3 * i + 1] = static_cast<int>((i + 1) % n);
        indices[3 * i + 2] = static_cast<int>(n);
    }
    v[n] = centre;
    draw_triangles(texture, std::span(v.data(), n + 1), std::span(indices.data(), 3 * n));
}

void Painter::draw_triangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    for (const SDL_Vertex& v : vertices) cover({v.position.x, v.position.y}, {v.position.x, v.position.y});
    if (measuring_) return;
    // The vertices carry the colour; a tint left on the texture by a rectangle copy must not add to it.
    if (texture) tint(texture, {255, 255, 255, 255});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::cover(Vec2 a, Vec2 b) {
    Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)}, high{std::max(a.x, b.x), std::max(a.y, b.y)};
    if (covered_any_) {
        low = {std::min(covered_min_.x, low.x), std::min(covered_min_.y, low.y)};
        high = {std::max(covered_max_.x, high.x), std::max(covered_max_.y, high.y)};
    }
    covered_min_ = low;
    covered_max_ = high;
    covered_any_ = true;
}

ui::Rect Painter::take_covered() {
    if (!covered_any_) return {};
    covered_any_ = false;
    return ui::Rect::from_min_max({std::floor(covered_min_.x) - 1, std::floor(covered_min_.y) - 1},
                                  {std::ceil(covered_max_.x) + 1, std::ceil(covered_max_.y) + 1});
}

}  // namespace engine::render
