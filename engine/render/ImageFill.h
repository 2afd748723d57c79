#pragma once
// The part of an image a fill amount shows.
#include <array>
#include <cstddef>
#include <optional>

#include "TexturedPiece.h"
#include "engine/ui/Image.h"

namespace engine::render {

// Horizontal and vertical fills: the shown part of the source and of the target, cut from the
// origin's side; nothing when the amount is 0. Horizontal fills start Left (or Right); vertical
// fills start Bottom (or Top; Right counts as Top and Left as Bottom, like the flag's value).
std::optional<TexturedPiece> linear_fill(const TexturedPiece& whole, ui::FillMethod method, ui::FillOrigin origin,
                                         float amount);

// A radial fill as a fan: point 0 is the centre, the others run along the rectangle's border
// through the swept angle. Coordinates are fractions of the rectangle (0..1, y down).
struct FanPolygon {
    std::array<Vec2, 8> points{};
    std::size_t count = 0;
};

// The sweep starts at the middle of the origin's edge and turns clockwise on screen (or
// anticlockwise) by amount * 360 degrees. Empty for amounts of 0 or less.
FanPolygon radial_fill(ui::FillOrigin origin, bool clockwise, float amount);

}  // namespace engine::render
