#pragma once
// The pixels of a surface's picture, kept in memory so that a ray hit can read the pixel under it.
// Row 0 is the bottom row, where the texture coordinate v is 0.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine::world {

class Picture {
public:
    Picture(int width, int height, Color fill = Color::white());

    int width() const { return width_; }
    int height() const { return height_; }
    // Whether its pixels can be read back (a picture only on the graphics card cannot).
    bool readable() const { return readable_; }
    void set_readable(bool readable) { readable_ = readable; }

    Color pixel(int column, int row) const;
    void set_pixel(int column, int row, Color color);
    // Fills the columns x0..x1-1 of the rows y0..y1-1 (clipped to the picture).
    void fill_rect(int x0, int y0, int x1, int y1, Color color);
    // The pixel at a texture coordinate: wrapped into [0, 1) so tiled surfaces read their repeat,
    // and kept inside the last column and row.
    Color pixel_at(Vec2 uv) const;

    // The pixels, four bytes (R G B A) each, bottom row first: what the drawing uploads.
    const std::uint8_t* rgba() const { return rgba_.data(); }
    // Counts the changes of the pixels, so a view uploads the picture again only after one.
    std::uint64_t revision() const { return revision_; }

private:
    int width_, height_;
    bool readable_ = true;
    std::uint64_t revision_ = 0;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine::world
