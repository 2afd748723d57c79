#include "LabelTextures.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine::render {

namespace {
// Glyphs this tall in the texture: a label filling a fifth of a 800-pixel-high view is still sharp.
constexpr int raster_pixels = 64;
// Pictures without the text before it is released: labels hidden and shown again on the next page
// are not rasterised again.
constexpr std::uint64_t draws_kept = 600;
}  // namespace

// The textures go with the context, which lives as long as the program.
LabelTextures::~LabelTextures() = default;

const LabelTextures::Entry* LabelTextures::get(const std::string& text) {
    auto it = entries_.find(text);
    if (it == entries_.end()) it = entries_.emplace(text, rasterise(text)).first;
    it->second.last_used = draw_;
    if (!it->second.texture) return nullptr;
    glBindTexture(GL_TEXTURE_2D, it->second.texture);
    return &it->second;
}

void LabelTextures::end_draw() {
    ++draw_;
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        if (draw_ - entry.last_used <= draws_kept) return false;
        if (entry.texture) glDeleteTextures(1, &entry.texture);
        return true;
    });
}

LabelTextures::Entry LabelTextures::rasterise(const std::string& text) {
    Entry entry;
    TTF_Font* font = fonts_.font(ui::FontStyle::Bold, raster_pixels);
    if (!font) return entry;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (!rgba) {
        Log::warning("Cannot draw the 3D label \"" + text + "\": " + TTF_GetError());
        return entry;
    }
    ++rasterised_;
    entry.width = rgba->w;
    entry.height = rgba->h;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return entry;
}

}  // namespace engine::render
