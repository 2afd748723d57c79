/*
 * Looks up a text by its content, style, size and colour, and renders it to a texture the first
 * time it is asked for. Each lookup stamps the entry with the current frame; end_frame advances
 * that count and releases entries whose stamp is too old. A pointer from get therefore must not be
 * kept past end_frame.
 */
#include "TextCache.h"

#include <SDL_ttf.h>

#include <functional>

#include "engine/core/Log.h"

namespace engine::render {
namespace {
// A text not drawn for this many frames is released; a second at 60 frames per second keeps
// labels that blink or scroll back into view.
constexpr std::uint64_t frames_kept = 60;
}  // namespace

// The textures belong to the renderer, so the cache must be destroyed before it.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// Packs size, style and colour into separate bit ranges: size 16, style value 0 and pure red give
// 0x1000FF0000. The multiplication spreads these bits before they are mixed with the text's hash.
std::size_t TextCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    std::size_t rest = static_cast<std::size_t>(k.pixel_size) << 32 | static_cast<std::size_t>(k.style) << 24 |
                       static_cast<std::size_t>(k.colour[0]) << 16 | static_cast<std::size_t>(k.colour[1]) << 8 |
                       k.colour[2];
    return h ^ (rest * 0x9E3779B97F4A7C15ull);
}

const TextCache::Entry* TextCache::get(std::string_view text, ui::FontStyle style, int pixel_size, Rgb colour) {
    if (text.empty()) return nullptr;
    auto it = entries_.find(KeyView{text, style, pixel_size, colour});
    // A failed render is stored as well, without a texture, so the same text is not retried and
    // logged again every frame.
    if (it == entries_.end())
        it = entries_.emplace(Key{std::string(text), style, pixel_size, colour}, render(text, style, pixel_size, colour))
                 .first;
    it->second.last_used = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void TextCache::end_frame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        // An entry last used in frame 10 survives when frame_ reaches 70 and is released at 71.
        if (frame_ - entry.last_used <= frames_kept) return false;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        return true;
    });
}

TextCache::Entry TextCache::render(std::string_view text, ui::FontStyle style, int pixel_size, Rgb colour) {
    Entry entry;
    TTF_Font* font = fonts_.font(style, pixel_size);
    if (!font) return entry;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{colour[0], colour[1], colour[2], 255});
    if (!surface) {
        Log::warning(std::string("Cannot render the text \"") + copy + "\": " + TTF_GetError());
        return entry;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        Log::warning(std::string("Cannot make a texture for a text: ") + SDL_GetError());
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

}  // namespace engine::render
