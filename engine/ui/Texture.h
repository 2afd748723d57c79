#pragma once
// A picture in memory: RGBA8 pixels, rows top to bottom. Loading files into it is the drawing
// layer's job; the toolkit only reads pixels (alpha hit tests) and passes it on to be drawn.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {

struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, R G B A
    std::string name;                  // where it came from, for log lines
    bool opaque = false;               // every pixel's alpha is 1: nothing drawn under it shows

    bool empty() const { return width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 4; }
    // Alpha of the pixel at x, y (0..1); 0 outside the picture.
    float alpha_at(int x, int y) const {
        if (empty() || x < 0 || y < 0 || x >= width || y >= height) return 0;
        return pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3] / 255.0f;
    }
};

}  // namespace engine::ui
