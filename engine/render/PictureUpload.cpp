/*
 * Converts the picture's RGBA bytes to ARGB8888 in a temporary buffer, then fills a static texture
 * from it and sets alpha blending. The caller owns the returned texture and frees it with
 * SDL_DestroyTexture.
 */
#include "PictureUpload.h"

#include <cstdint>
#include <vector>

namespace engine::render {

SDL_Texture* upload_picture(SDL_Renderer* renderer, const ui::Texture& picture) {
    if (picture.empty()) {
        SDL_SetError("the picture is empty");
        return nullptr;
    }
    const int w = picture.width, h = picture.height;
    std::vector<std::uint8_t> argb(static_cast<std::size_t>(w) * h * 4);
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                          argb.data(), w * 4) != 0)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, argb.data(), w * 4) != 0) {
        // The texture has no pixels yet and is not handed out, so it is destroyed here.
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine::render
