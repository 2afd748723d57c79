/*
 * Stores a picture as one array of four-byte pixels, row after row, and reads it back by column
 * and row or by texture coordinate. Pixel writes all go through set_pixel, which counts them in
 * revision_. A read outside the picture gives the nearest edge pixel, while a write there is
 * dropped and not counted.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>

namespace engine::world {

namespace {
std::uint8_t byte_of(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// Subtracting the floor keeps the repeat right below zero: -0.7 gives 0.3, and with size 4 that is
// index 1. A tiny negative coordinate can round to exactly 1 here, which the clamp brings back to
// the last index.
int index_of(float coordinate, int size) {
    float wrapped = coordinate - std::floor(coordinate);
    return std::clamp(static_cast<int>(wrapped * static_cast<float>(size)), 0, size - 1);
}
}  // namespace

Picture::Picture(int width, int height, Color fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), rgba_(static_cast<std::size_t>(width_ * height_) * 4) {
    fill_rect(0, 0, width_, height_, fill);
}

Color Picture::pixel(int column, int row) const {
    column = std::clamp(column, 0, width_ - 1);
    row = std::clamp(row, 0, height_ - 1);
    const std::uint8_t* p = &rgba_[static_cast<std::size_t>(row * width_ + column) * 4];
    return Color::rgba8(p[0], p[1], p[2], p[3]);
}

void Picture::set_pixel(int column, int row, Color color) {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
    std::uint8_t* p = &rgba_[static_cast<std::size_t>(row * width_ + column) * 4];
    ++revision_;
    p[0] = byte_of(color.r);
    p[1] = byte_of(color.g);
    p[2] = byte_of(color.b);
    p[3] = byte_of(color.a);
}

void Picture::fill_rect(int x0, int y0, int x1, int y1, Color color) {
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) set_pixel(x, y, color);
}

Color Picture::pixel_at(Vec2 uv) const { return pixel(index_of(uv.x, width_), index_of(uv.y, height_)); }

}  // namespace engine::world
