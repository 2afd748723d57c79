/*
 * Builds a picture in memory by copying stretched pieces of another one pixel by pixel. Each
 * piece's target is rounded to whole pixels, and each pixel in it looks up one source pixel, tints
 * its colour and keeps its alpha. Later pieces overwrite earlier ones without blending, and pixels
 * under no piece stay transparent.
 */
#include "ImageComposer.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

int edge(float v, int limit) { return std::clamp(static_cast<int>(std::lround(v)), 0, limit); }

std::uint8_t tinted(std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(std::lround(value * std::clamp(factor, 0.0f, 1.0f)));
}

}  // namespace

ui::Texture compose_picture(const ui::Texture& picture, const PieceList& pieces, int width, int height, ui::Color tint) {
    ui::Texture out;
    out.width = std::max(0, width);
    out.height = std::max(0, height);
    out.name = picture.name;
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    if (picture.empty()) return out;
    for (const TexturedPiece& piece : pieces) {
        int x0 = edge(piece.target.left(), out.width), x1 = edge(piece.target.right(), out.width);
        int y0 = edge(piece.target.top(), out.height), y1 = edge(piece.target.bottom(), out.height);
        // Skips pieces that round to nothing, which also keeps the divisions below from meeting a
        // zero size.
        if (x0 >= x1 || y0 >= y1) continue;
        float step_x = piece.source.width / piece.target.width, step_y = piece.source.height / piece.target.height;
        // The last column the piece touches: a right edge of 10 gives column 9, and 10.5 gives
        // column 10.
        int src_x_last = std::clamp(static_cast<int>(std::ceil(piece.source.right())) - 1, 0, picture.width - 1);
        int src_y_last = std::clamp(static_cast<int>(std::ceil(piece.source.bottom())) - 1, 0, picture.height - 1);
        for (int y = y0; y < y1; ++y) {
            // Samples at pixel centres. With 2 source rows over 4 target rows the step is 0.5, so
            // row 1 reads 0.75, row 0, and row 2 reads 1.25, row 1. Rounded edges can reach past
            // the exact target, so the clamp keeps samples inside the piece.
            float sy = piece.source.top() + (static_cast<float>(y) + 0.5f - piece.target.top()) * step_y;
            int src_y = std::clamp(static_cast<int>(std::floor(sy)), static_cast<int>(piece.source.top()), src_y_last);
            for (int x = x0; x < x1; ++x) {
                float sx = piece.source.left() + (static_cast<float>(x) + 0.5f - piece.target.left()) * step_x;
                int src_x =
                    std::clamp(static_cast<int>(std::floor(sx)), static_cast<int>(piece.source.left()), src_x_last);
                const std::uint8_t* s = &picture.pixels[(static_cast<std::size_t>(src_y) * picture.width + src_x) * 4];
                std::uint8_t* d = &out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 4];
                d[0] = tinted(s[0], tint.r);
                d[1] = tinted(s[1], tint.g);
                d[2] = tinted(s[2], tint.b);
                d[3] = s[3];
            }
        }
    }
    return out;
}

}  // namespace engine::render
