/*
 * Decodes a picture file with SDL_image, brings it to 32-bit RGBA and copies it into a tightly
 * packed Texture. load tries read and, when that fails, logs the reason and falls back to missing,
 * while read hands back nullptr instead. Nothing is cached here: loading the same file twice
 * decodes it twice.
 */
#include "PictureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

constexpr int checker_size = 16;
constexpr int checker_square = 4;

}  // namespace

std::shared_ptr<ui::Texture> PictureLoader::load(const std::filesystem::path& file) {
    std::string error;
    if (auto picture = read(file, &error)) return picture;
    Log::warning("Picture " + file.string() + " cannot be read (" + error + "); showing a placeholder");
    return missing(file.string());
}

std::shared_ptr<ui::Texture> PictureLoader::read(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* decoded = IMG_Load(file.c_str());
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // The conversion makes a new surface, so the decoded one is freed here whether or not the
    // conversion worked.
    if (decoded) SDL_FreeSurface(decoded);
    if (!rgba) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    auto texture = from_rgba(*rgba, file.string());
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<ui::Texture> PictureLoader::from_rgba(SDL_Surface& rgba, const std::string& name) {
    auto texture = std::make_shared<ui::Texture>();
    texture->width = rgba.w;
    texture->height = rgba.h;
    texture->name = name;
    texture->pixels.resize(static_cast<std::size_t>(rgba.w) * rgba.h * 4);
    SDL_LockSurface(&rgba);
    // Surface rows may be padded: pitch is the distance in bytes between rows and can exceed w *
    // 4, so the rows are copied one at a time.
    for (int y = 0; y < rgba.h; ++y)
        std::memcpy(texture->pixels.data() + static_cast<std::size_t>(y) * rgba.w * 4,
                    static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::size_t>(y) * rgba.pitch,
                    static_cast<std::size_t>(rgba.w) * 4);
    SDL_UnlockSurface(&rgba);
    return texture;
}

std::shared_ptr<ui::Texture> PictureLoader::missing(const std::string& name) {
    auto texture = std::make_shared<ui::Texture>();
    texture->width = texture->height = checker_size;
    texture->name = name + " (missing)";
    texture->pixels.resize(checker_size * checker_size * 4);
    for (int y = 0; y < checker_size; ++y)
        for (int x = 0; x < checker_size; ++x) {
            // Integer division numbers the squares: x = 5, y = 2 gives 1 + 0, odd, so black; x =
            // 5, y = 6 gives 1 + 1, even, so magenta.
            bool magenta = ((x / checker_square) + (y / checker_square)) % 2 == 0;
            std::uint8_t* p = &texture->pixels[(y * checker_size + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return texture;
}

}  // namespace engine::render
