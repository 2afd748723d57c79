#include "WindowCursor.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

// A cursor is a picture of its own: the sprite's SVG file at the size the file gives, or its
// whole texture.
std::shared_ptr<const ui::Texture> pixels_of(const ui::Sprite& picture, SvgPictures& svgs) {
    if (!picture.svg.empty()) {
        SvgPicture& svg = svgs.get(picture.svg);
        return svg.readable() ? svg.raster(svg.width(), svg.height()) : nullptr;
    }
    return picture.texture && !picture.texture->empty() ? picture.texture : nullptr;
}

}  // namespace

WindowCursor::~WindowCursor() {
    confine(false);
    show_default();
}

// SDL keeps the asked grab and applies it whenever the window has the focus; asking again for
// what is already asked does nothing.
void WindowCursor::confine(bool on) { SDL_SetWindowMouseGrab(window_, on ? SDL_TRUE : SDL_FALSE); }

void WindowCursor::show_picture(const ui::Sprite& picture, Vec2 hot_spot) {
    SDL_Cursor* cursor = cursor_for(picture, hot_spot);
    if (cursor && SDL_GetCursor() != cursor) SDL_SetCursor(cursor);
}

void WindowCursor::show_default() {
    SDL_Cursor* system = SDL_GetDefaultCursor();
    if (system && SDL_GetCursor() != system) SDL_SetCursor(system);
}

SDL_Cursor* WindowCursor::cursor_for(const ui::Sprite& picture, Vec2 hot_spot) {
    const std::string key = (picture.svg.empty() ? picture.name : picture.svg) + "@" +
                            std::to_string(std::lround(hot_spot.x)) + "," + std::to_string(std::lround(hot_spot.y));
    if (auto found = cursors_.find(key); found != cursors_.end()) return found->second.get();
    // A picture that cannot be made is tried once and logged; the system's pointer stays.
    auto& kept = cursors_[key];
    const auto pixels = pixels_of(picture, svgs_);
    if (!pixels) {
        Log::warning("The pointer picture " + key + " cannot be shown");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels->pixels.data()), pixels->width, pixels->height, 32, pixels->width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        kept.reset(SDL_CreateColorCursor(surface, static_cast<int>(std::lround(hot_spot.x)),
                                         static_cast<int>(std::lround(hot_spot.y))));
        SDL_FreeSurface(surface);
    }
    if (!kept) Log::warning("The pointer picture " + key + " cannot be shown: " + SDL_GetError());
    return kept.get();
}

}  // namespace engine::render
