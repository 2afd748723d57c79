/*
 * Keeps the text of an SVG file in memory and rasterises it on demand into RGBA textures. The
 * constructor parses once to learn the declared size; after that raster looks among the kept
 * rasters, makes one if the size is new, and drops the least recently used when full.
 * raster_at_scale turns units into pixels and goes through raster, so both share the same kept
 * list. SvgPictures holds one picture per file name and converts sprites that name an SVG into
 * sprites with a texture.
 */
#include "SvgPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "PictureLoader.h"
#include "engine/core/Log.h"

namespace engine::render {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// width, height 0 rasterise at the size the file declares.
Surface rasterise_text(const std::string& text, int width, int height) {
    // Reads straight from text without copying it, so text must stay alive until the source is
    // closed.
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!source) return nullptr;
    // The loader keeps what it parsed when the text turns out not to be a picture, so text that
    // is not SVG at all never reaches it.
    if (!IMG_isSVG(source)) {
        SDL_RWclose(source);
        SDL_SetError("not an SVG picture");
        return nullptr;
    }
    Surface decoded(IMG_LoadSizedSVG_RW(source, width, height));
    // The loader leaves the source open, so it is closed here whether or not decoding worked.
    SDL_RWclose(source);
    if (!decoded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

// At least one raster is kept, because raster erases the first entry when the list is full and
// with a capacity of zero that list would be empty.
SvgPicture::SvgPicture(const std::filesystem::path& file, std::size_t kept_rasters)
    : name_(file.string()), capacity_(std::max<std::size_t>(kept_rasters, 1)) {
    std::ifstream in(file, std::ios::binary);
    std::string reason = "the file cannot be opened";
    if (in) {
        text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Parsing once at its own size tells whether it is a picture at all and how big it says it is.
        if (Surface natural = rasterise_text(text_, 0, 0)) {
            width_ = natural->w;
            height_ = natural->h;
            readable_ = width_ > 0 && height_ > 0;
        }
        reason = IMG_GetError();
    }
    if (!readable_) {
        // An unreadable picture returns its placeholder before rasterising, so the text is no
        // longer needed.
        text_.clear();
        Log::warning("Picture " + name_ + " cannot be read (" + reason + "); showing a placeholder");
        placeholder_ = PictureLoader::missing(name_);
    }
}

std::shared_ptr<const ui::Texture> SvgPicture::raster(int width, int height) {
    if (!readable_) return placeholder_;
    // Also keeps zeros away from rasterise_text, where they mean the declared size. Each side is
    // clamped by itself: 8192 x 100 becomes 4096 x 100.
    width = std::clamp(width, 1, largest_side);
    height = std::clamp(height, 1, largest_side);
    auto found = std::find_if(kept_.begin(), kept_.end(),
                              [&](const Kept& k) { return k.width == width && k.height == height; });
    if (found != kept_.end()) {
        // Moves the hit to the back as the most recently used: A, B, C with a hit on A becomes B,
        // C, A.
        std::rotate(found, found + 1, kept_.end());
        return kept_.back().picture;
    }
    auto picture = rasterise(width, height);
    // A failed size is not kept, so the next request tries again; nothing has been evicted for it
    // either.
    if (!picture) return placeholder_ ? placeholder_ : (placeholder_ = PictureLoader::missing(name_));
    // Callers that still hold the evicted raster keep it alive through their shared_ptr.
    if (kept_.size() == capacity_) kept_.erase(kept_.begin());
    kept_.push_back({width, height, picture});
    return picture;
}

std::shared_ptr<const ui::Texture> SvgPicture::raster_at_scale(float scale) {
    if (!readable_) return placeholder_;
    // 24 units at scale 1.5 give 36 pixels. A negative scale counts as zero, which raster raises
    // to one pixel.
    auto pixels = [scale](int units) { return static_cast<int>(std::lround(std::max(scale, 0.0f) * units)); };
    return raster(pixels(width_), pixels(height_));
}

std::shared_ptr<const ui::Texture> SvgPicture::rasterise(int width, int height) {
    // Counts attempts, failed ones included. The constructor's measuring parse does not pass
    // through here.
    ++rasterisations_;
    Surface rgba = rasterise_text(text_, width, height);
    if (!rgba) {
        Log::warning("Picture " + name_ + " cannot be drawn at " + std::to_string(width) + " x " +
                     std::to_string(height) + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return PictureLoader::from_rgba(*rgba, name_);
}

}  // namespace engine::render

namespace engine::render {

SvgPicture& SvgPictures::get(const std::string& file) {
    // A new name first inserts an empty pointer, filled on the next line. Unreadable files stay in
    // the map too, so they are not read again.
    auto& picture = pictures_[file];
    if (!picture) picture = std::make_unique<SvgPicture>(file);
    return *picture;
}

ui::Sprite SvgPictures::raster_sprite(const ui::Sprite& named, bool at_scale, Vec2 pixels, float scale) {
    SvgPicture& picture = get(named.svg);
    ui::Sprite drawn;
    drawn.texture = at_scale ? picture.raster_at_scale(scale)
                             : picture.raster(static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)));
    // Uses the raster's real width rather than scale, so rounding and the size limit are accounted
    // for: 32 units drawn 48 pixels wide turn a border of 8 into 12. An unreadable picture has
    // width 0 and must not reach the division.
    if (at_scale && picture.readable()) {
        const float per_unit = static_cast<float>(drawn.texture->width) / static_cast<float>(picture.width());
        drawn.border = {named.border.left * per_unit, named.border.top * per_unit, named.border.right * per_unit,
                        named.border.bottom * per_unit};
    }
    return drawn;
}

std::size_t SvgPictures::rasterisations() const {
    std::size_t total = 0;
    for (const auto& [file, picture] : pictures_) total += picture->rasterisations();
    return total;
}

}  // namespace engine::render
