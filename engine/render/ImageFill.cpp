/*
 * Works out which part of an image a fill amount leaves visible. linear_fill() cuts source and
 * target by the same share, so the picture is uncovered rather than squeezed. radial_fill() walks
 * the border of a unit square from the origin's angle to the end of the sweep, adding a point at
 * each corner passed.
 */
#include "ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

constexpr float pi = 3.14159265358979f;

// The point on the unit square's border in the direction of angle degrees, measured
// clockwise on screen from straight up.
Vec2 border_point(float degrees) {
    float radians = degrees * pi / 180.0f;
    Vec2 direction{std::sin(radians), -std::cos(radians)};
    // Stretches the direction until its longer part is 0.5. At 45 degrees both parts are about
    // 0.707, so the point is the top right corner (1, 0).
    float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2{0.5f, 0.5f} + direction * reach;
}

float start_angle(ui::FillOrigin origin) {
    switch (origin) {
        case ui::FillOrigin::Top: return 0;
        case ui::FillOrigin::Right: return 90;
        case ui::FillOrigin::Bottom: return 180;
        case ui::FillOrigin::Left: return 270;
    }
    return 0;
}

}  // namespace

std::optional<TexturedPiece> linear_fill(const TexturedPiece& whole, ui::FillMethod method, ui::FillOrigin origin,
                                         float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return std::nullopt;
    TexturedPiece shown = whole;
    if (method == ui::FillMethod::Horizontal) {
        shown.source.width *= amount;
        shown.target.width *= amount;
        // The far side stays fixed: a quarter of a target 200 wide at x 0 becomes x 150, width 50.
        if (origin == ui::FillOrigin::Right) {
            shown.source.x = whole.source.right() - shown.source.width;
            shown.target.x = whole.target.right() - shown.target.width;
        }
    } else {
        shown.source.height *= amount;
        shown.target.height *= amount;
        bool from_top = origin == ui::FillOrigin::Top || origin == ui::FillOrigin::Right;
        if (!from_top) {
            shown.source.y = whole.source.bottom() - shown.source.height;
            shown.target.y = whole.target.bottom() - shown.target.height;
        }
    }
    return shown;
}

FanPolygon radial_fill(ui::FillOrigin origin, bool clockwise, float amount) {
    FanPolygon fan;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return fan;
    float start = start_angle(origin);
    float sweep = amount * 360.0f;
    float direction = clockwise ? 1.0f : -1.0f;

    fan.points[fan.count++] = {0.5f, 0.5f};
    fan.points[fan.count++] = border_point(start);
    // The square's corners lie at 45, 135, 225 and 315 degrees; each one passed bends the edge.
    float first_corner = clockwise ? std::floor((start - 45.0f) / 90.0f + 1.0f) * 90.0f + 45.0f
                                   : std::ceil((start - 45.0f) / 90.0f - 1.0f) * 90.0f + 45.0f;
    // Half a turn clockwise from Top passes 45 and 135 and ends at 180, five points in all. A full
    // turn passes four corners and makes seven, within the array's eight.
    for (float corner = first_corner; (corner - start) * direction < sweep; corner += 90.0f * direction)
        fan.points[fan.count++] = border_point(corner);
    fan.points[fan.count++] = border_point(start + sweep * direction);
    return fan;
}

}  // namespace engine::render
