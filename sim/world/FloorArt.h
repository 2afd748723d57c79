#pragma once
// Paints a map's floor picture from the drawing its map file describes: filled rectangles, discs
// and thick paths (the line a robot follows), in floor units with x to the right and z forward.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/world/Picture.h"

class FloorArt {
public:
    // A picture of size (floor units) at pixels_per_unit, filled with background.
    FloorArt(engine::Vec2 size, float pixels_per_unit, engine::Color background);

    void rect(engine::Vec2 from, engine::Vec2 to, engine::Color colour);
    void disc(engine::Vec2 centre, float radius, engine::Color colour);
    void path(const std::vector<engine::Vec2>& points, bool closed, float width, engine::Color colour);

    const std::shared_ptr<engine::world::Picture>& picture() const { return picture_; }

private:
    // Floor units to picture pixels: the floor's centre is the picture's centre; row 0 is at -z.
    engine::Vec2 to_pixels(engine::Vec2 floor_point) const;
    void segment(engine::Vec2 a, engine::Vec2 b, float radius, engine::Color colour);

    engine::Vec2 size_;
    float scale_;
    std::shared_ptr<engine::world::Picture> picture_;
};
