#pragma once
// One visible graphic as the drawing layer sees it. Coordinates are screen pixels, origin at the
// top-left corner, y down.
#include <array>

#include "Rect.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Graphic;

struct DrawItem {
    const Graphic* graphic = nullptr;  // Image, RawImage, Text or LineChart: dynamic_cast to draw it
    const SceneObject* object = nullptr;
    Rect rect;                         // the graphic's rectangle on screen (bounds, when rotated)
    std::array<Vec2, 4> corners{};     // top-left, top-right, bottom-right, bottom-left
    bool rotated = false;              // the corners do not form an axis-aligned rectangle
    Rect clip;                         // masks and scroll viewports above it; valid when clipped
    bool clipped = false;
    float alpha = 1;                   // canvas groups multiplied; the graphic's colour alpha not included
    float scale = 1;                   // world scale: font sizes, borders and line widths in pixels = value * scale
    int order = 0;                     // position in the draw list
    bool operator==(const DrawItem&) const = default;
};

}  // namespace engine::ui
