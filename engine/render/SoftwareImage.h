#pragma once
// A picture kept in memory for drawing straight into a software target. Drawing it at its own
// size is the common case (prepared images, rendered texts); SDL blends such copies pixel by
// pixel, while here each row is kept as runs: see-through pixels are skipped, opaque runs are
// copied whole and only the edges in between are blended.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::render {

class SoftwareImage {
public:
    // Straight-alpha RGBA bytes, width * height * 4, rows top to bottom.
    SoftwareImage(const std::uint8_t* rgba, int width, int height);
    // Any surface SDL can convert; an empty image when it cannot.
    explicit SoftwareImage(SDL_Surface& surface);

    int width() const { return width_; }
    int height() const { return height_; }

    // Whether blend_into can draw into target: 32-bit XRGB pixels that need no locking.
    static bool can_draw_into(const SDL_Surface& target);
    // Blends the image with its top-left corner at x, y into target, only inside clip (target
    // pixels), faded by alpha (255 is none).
    void blend_into(SDL_Surface& target, const SDL_Rect& clip, int x, int y, std::uint8_t alpha) const;

private:
    struct Run {
        int begin;  // columns [begin, end) of one row
        int end;
        bool opaque;
    };
    void find_runs();

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;  // 0xAARRGGBB
    std::vector<Run> runs_;
    std::vector<std::size_t> row_runs_;  // the runs of row y are [row_runs_[y], row_runs_[y + 1])
};

}  // namespace engine::render
