#pragma once
// Drawing primitives over an SDL renderer: a window's renderer or a software one over a surface,
// so on-screen frames, headless drawing and screenshots share one code path. Shapes are given in
// the local pixels of an ItemSpace; unrotated ones go through the renderer's rectangle calls,
// rotated ones through triangles. Colours have straight alpha. It keeps the screen area its shapes
// cover, and can measure that area without drawing.
#include <SDL.h>

#include <optional>
#include <span>

#include "ImageFill.h"
#include "ItemSpace.h"
#include "TexturedPiece.h"
#include "engine/ui/Color.h"

namespace engine::render {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);

    // The size of what is drawn on, in pixels.
    Vec2 target_size() const;

    void clear(ui::Color color);
    // Fills a screen rectangle with an opaque colour and limits drawing to it.
    void clear_area(const ui::Rect& area, ui::Color color);
    // Limits drawing to a screen rectangle; nullopt lifts the limit.
    void set_clip(const std::optional<ui::Rect>& clip);
    // The screen rectangle drawing is limited to; nullopt when there is no limit.
    const std::optional<ui::Rect>& clip() const { return clip_; }

    void fill(const ItemSpace& space, const ui::Rect& local, ui::Color color);
    void draw(SDL_Texture* texture, const TexturedPiece& piece, const ItemSpace& space, ui::Color color);
    // A fan over the target rectangle (fan points are fractions of it), showing the same
    // fractions of source; texture may be nullptr for a plain colour.
    void draw_fan(SDL_Texture* texture, const TexturedPiece& whole, const FanPolygon& fan, const ItemSpace& space,
                  ui::Color color);
    // Connected straight segments of a width in pixels, in screen coordinates.
    void draw_polyline(std::span<const Vec2> points, float width, ui::Color color);

    // While measuring, shapes only add to the covered area; nothing reaches the renderer.
    void set_measuring(bool on) { measuring_ = on; }
    // The screen area the shapes since the last call cover, clip not applied, grown to whole
    // pixels and a pixel more for the renderer's rounding; empty when there were none.
    ui::Rect take_covered();

private:
    static constexpr std::size_t most_polygon_corners = 8;
    // A convex polygon, corners in order.
    void draw_polygon(SDL_Texture* texture, std::span<const SDL_Vertex> corners);
    void draw_triangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // Adds the rectangle between two opposite corners.
    void cover(Vec2 a, Vec2 b);

    SDL_Renderer* renderer_;
    bool measuring_ = false;
    std::optional<ui::Rect> clip_;
    bool covered_any_ = false;
    Vec2 covered_min_, covered_max_;
};

}  // namespace engine::render
