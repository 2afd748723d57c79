/*
 * Draws shapes given in floor units into a pixel picture. Each call converts its points with
 * to_pixels and writes straight into the shared picture, so later shapes cover earlier ones. Discs
 * and paths both come down to segment, a disc being a segment of no length.
 */
#include "FloorArt.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::Vec2;

FloorArt::FloorArt(Vec2 size, float pixels_per_unit, Color background)
    : size_(size),
      scale_(pixels_per_unit),
      picture_(std::make_shared<engine::world::Picture>(static_cast<int>(std::lround(size.x * pixels_per_unit)),
                                                        static_cast<int>(std::lround(size.y * pixels_per_unit)), background)) {}

// On a 10 by 10 floor at 8 pixels per unit, (-5, -5) becomes (0, 0) and the centre (0, 0) becomes
// (40, 40).
Vec2 FloorArt::to_pixels(Vec2 p) const { return {(p.x + size_.x / 2) * scale_, (p.y + size_.y / 2) * scale_}; }

void FloorArt::rect(Vec2 from, Vec2 to, Color colour) {
    const Vec2 a = to_pixels(from), b = to_pixels(to);
    // Sorting the coordinates lets the two corners come in any order.
    picture_->fill_rect(static_cast<int>(std::lround(std::min(a.x, b.x))), static_cast<int>(std::lround(std::min(a.y, b.y))),
                        static_cast<int>(std::lround(std::max(a.x, b.x))), static_cast<int>(std::lround(std::max(a.y, b.y))), colour);
}

void FloorArt::disc(Vec2 centre, float radius, Color colour) { segment(centre, centre, radius, colour); }

void FloorArt::path(const std::vector<Vec2>& points, bool closed, float width, Color colour) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) segment(points[i], points[i + 1], width / 2, colour);
    // With two points the closing segment would only retrace the first one.
    if (closed && points.size() > 2) segment(points.back(), points.front(), width / 2, colour);
}

// Every pixel within radius of the segment, so joints between segments come out round.
void FloorArt::segment(Vec2 a, Vec2 b, float radius, Color colour) {
    const Vec2 pa = to_pixels(a), pb = to_pixels(b);
    const float r = radius * scale_;
    const int x0 = static_cast<int>(std::floor(std::min(pa.x, pb.x) - r)), x1 = static_cast<int>(std::ceil(std::max(pa.x, pb.x) + r));
    const int y0 = static_cast<int>(std::floor(std::min(pa.y, pb.y) - r)), y1 = static_cast<int>(std::ceil(std::max(pa.y, pb.y) + r));
    const Vec2 ab = pb - pa;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    // The loops cover the segment's bounding box cut to the picture, so shapes may hang over the
    // floor's edge.
    for (int y = std::max(y0, 0); y <= std::min(y1, picture_->height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, picture_->width() - 1); ++x) {
            // Distance is measured from the pixel's centre, hence the half.
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const Vec2 ap = p - pa;
            // How far along the segment the closest point lies, from 0 at a to 1 at b. A disc has
            // length2 of 0 and must skip the division.
            const float t = length2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0f, 1.0f) : 0;
            if ((ap - ab * t).length() <= r) picture_->set_pixel(x, y, colour);
        }
}
