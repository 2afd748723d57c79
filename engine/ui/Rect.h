#pragma once
// An axis-aligned rectangle. UI coordinates are screen pixels with the origin at the top-left
// corner and y growing downwards; x, y is the top-left corner.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float left() const { return x; }
    constexpr float top() const { return y; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool overlaps(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect from_min_max(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    // The part of a that lies inside b (zero size when they do not meet).
    static Rect intersection(const Rect& a, const Rect& b) {
        float l = std::max(a.left(), b.left()), t = std::max(a.top(), b.top());
        float r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, btm - t)};
    }
};

// Distances inside the four edges of a rectangle (nine-slice borders, layout padding).
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const Edges&) const = default;
};

}  // namespace engine::ui
