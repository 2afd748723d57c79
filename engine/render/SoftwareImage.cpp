/*
 * Turns a picture into packed 0xAARRGGBB pixels plus, for each row, a list of runs that are either
 * fully opaque or partly see-through. Both constructors fill the pixels and then call find_runs,
 * which has to come last because it reads the finished pixels and size. Drawing clips the image to
 * the target, walks the runs of each visible row, and copies or blends them. Nothing changes after
 * construction, so the runs stay in step with the pixels.
 */
#include "SoftwareImage.h"

#include <algorithm>
#include <cstring>

namespace engine::render {
namespace {

constexpr int rows_ahead = 4;

// x * y / 255, rounded, for bytes.
std::uint32_t scaled(std::uint32_t x, std::uint32_t y) {
    // Gives the rounded quotient without a division. For 255 and 128: t = 32640 + 128 = 32768,
    // then (32768 + 128) >> 8 = 128.
    std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// source over destination with source coverage a (0..255), red and blue side by side in one
// multiply; the destination's spare byte is kept.
std::uint32_t blended(std::uint32_t source, std::uint32_t destination, std::uint32_t a) {
    const std::uint32_t rest = 255 - a;
    // Red and blue each get a 16-bit lane. The largest lane value is 255 * 255 + 128 = 65153, and
    // the correction on the next line adds at most 254, so blue never carries into red.
    std::uint32_t rb = (source & 0xFF00FFu) * a + (destination & 0xFF00FFu) * rest + 0x800080u;
    rb = (rb + (rb >> 8 & 0xFF00FFu)) >> 8 & 0xFF00FFu;
    std::uint32_t g = (source >> 8 & 0xFFu) * a + (destination >> 8 & 0xFFu) * rest + 128;
    g = (g + (g >> 8)) >> 8;
    return (destination & 0xFF000000u) | rb | g << 8;
}

}  // namespace

SoftwareImage::SoftwareImage(const std::uint8_t* rgba, int width, int height) {
    // A size that is not positive leaves both sides at zero, so the loop below never reads rgba.
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const std::uint8_t* p = rgba + i * 4;
        // Bytes 0x10, 0x20, 0x30, 0xFF become 0xFF102030, whatever the machine's byte order.
        pixels_[i] = std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    find_runs();
}

SoftwareImage::SoftwareImage(SDL_Surface& surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb && SDL_LockSurface(argb) == 0) {
        width_ = argb->w;
        height_ = argb->h;
        pixels_.resize(static_cast<std::size_t>(width_) * height_);
        // Copied row by row because the surface's pitch may be wider than its pixels, while
        // pixels_ has no gaps.
        for (int y = 0; y < height_; ++y)
            std::memcpy(pixels_.data() + static_cast<std::size_t>(y) * width_,
                        static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch,
                        static_cast<std::size_t>(width_) * 4);
        SDL_UnlockSurface(argb);
    }
    if (argb) SDL_FreeSurface(argb);
    // Needed even when the conversion failed: it gives an empty image its single leading zero in
    // row_runs_.
    find_runs();
}

// Splits each row where alpha changes between zero, partial and 255. Alphas 0, 0, 255, 255, 128,
// 40 give the runs [2, 4) opaque and [4, 6) not opaque; the zeros get no run. row_runs_ ends up
// with height_ + 1 entries, so row + 1 is a valid index for the last row too.
void SoftwareImage::find_runs() {
    runs_.clear();
    row_runs_.assign(1, 0);
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_;) {
            std::uint32_t a = row[x] >> 24;
            int end = x + 1;
            while (end < width_ && (row[end] >> 24 == 0) == (a == 0) && (row[end] >> 24 == 255) == (a == 255)) ++end;
            if (a != 0) runs_.push_back({x, end, a == 255});
            x = end;
        }
        row_runs_.push_back(runs_.size());
    }
}

// The masks match the colour layout of pixels_, which is what lets opaque runs be copied
// unchanged. With no alpha mask, the top byte of a target pixel has no meaning.
bool SoftwareImage::can_draw_into(const SDL_Surface& target) {
    const SDL_PixelFormat* f = target.format;
    return f && f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu &&
           f->Amask == 0 && !SDL_MUSTLOCK(&target) && target.pixels;
}

void SoftwareImage::blend_into(SDL_Surface& target, const SDL_Rect& clip, int x, int y, std::uint8_t alpha) const {
    if (alpha == 0 || !can_draw_into(target)) return;
    // Intersects clip, target and image in target pixels. An image 10 wide at x = -3 gives left 0
    // and right at most 7, so its columns 3 to 9 are drawn.
    const int left = std::max({clip.x, 0, x}), right = std::min({clip.x + clip.w, target.w, x + width_});
    const int top = std::max({clip.y, 0, y}), bottom = std::min({clip.y + clip.h, target.h, y + height_});
    if (left >= right || top >= bottom) return;
    // The target is far larger than the caches and each row of it is a new place in memory:
    // asking for the rows a little ahead hides most of the wait for them.
    auto target_row = [&](int ty) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                static_cast<std::size_t>(ty) * target.pitch);
    };
    auto prefetch_row = [&](int ty) {
        if (ty >= bottom) return;
        const char* begin = reinterpret_cast<const char*>(target_row(ty) + left);
        const char* end = reinterpret_cast<const char*>(target_row(ty) + right);
        for (const char* p = begin; p < end; p += 64) __builtin_prefetch(p, 1);
        // The steps start at begin, which may lie anywhere in a cache line, so the last byte is
        // asked for separately.
        __builtin_prefetch(end - 1, 1);
    };
    // Primes the first rows; the loop then asks for one new row each time, staying rows_ahead in
    // front.
    for (int ty = top; ty < top + rows_ahead; ++ty) prefetch_row(ty);
    for (int ty = top; ty < bottom; ++ty) {
        prefetch_row(ty + rows_ahead);
        const int row = ty - y;
        const std::uint32_t* source = pixels_.data() + static_cast<std::size_t>(row) * width_;
        std::uint32_t* out = target_row(ty);
        for (std::size_t r = row_runs_[row]; r < row_runs_[row + 1]; ++r) {
            // Runs count in image columns, so the visible span is shifted by x before the two are
            // intersected.
            const int begin = std::max(runs_[r].begin, left - x), end = std::min(runs_[r].end, right - x);
            if (begin >= end) continue;
            // Full coverage would replace the colour anyway, so a copy gives the same result. Any
            // fade sends opaque runs through blending too.
            if (runs_[r].opaque && alpha == 255) {
                std::memcpy(out + (x + begin), source + begin, static_cast<std::size_t>(end - begin) * 4);
                continue;
            }
            for (int i = begin; i < end; ++i)
                out[x + i] = blended(source[i], out[x + i], scaled(source[i] >> 24, alpha));
        }
    }
}

}  // namespace engine::render
