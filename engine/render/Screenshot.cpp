/*
 * Reads a renderer's current output back into a tightly packed RGBA texture, and saves such a
 * texture as a PNG. The two steps share only the ui::Texture passed between them, so any picture
 * whose rows are packed at width * 4 bytes can be written.
 */
#include "Screenshot.h"

#include <SDL_image.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::render {

std::optional<ui::Texture> Screenshot::capture(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::error(std::string("Cannot take a screenshot: ") + SDL_GetError());
        return std::nullopt;
    }
    ui::Texture picture;
    picture.width = w;
    picture.height = h;
    picture.name = "screenshot";
    // Widened to size_t before multiplying, so a large output does not overflow int. Rows have no
    // padding, which the pitch of w * 4 in the read below relies on.
    picture.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), w * 4) != 0) {
        Log::error(std::string("Cannot read the drawn picture back: ") + SDL_GetError());
        return std::nullopt;
    }
    // Window and surface pixels are opaque; some renderers leave the unused alpha byte at zero.
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
    return picture;
}

bool Screenshot::write_png(const ui::Texture& picture, const std::filesystem::path& file) {
    if (picture.empty()) {
        Log::error("Cannot write the screenshot " + file.string() + ": the picture is empty");
        return false;
    }
    // The surface borrows the picture's pixels instead of copying them: picture must outlive it,
    // and freeing it leaves them alone. SDL's signature takes a non-const pointer, hence the cast.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()),
                                                              picture.width, picture.height, 32, picture.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    bool written = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!written) Log::error("Cannot write the screenshot " + file.string() + ": " + IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine::render
