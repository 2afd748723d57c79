/*
 * Keeps one SDL texture per picture, keyed by the picture's address. A weak pointer in each entry
 * tells whether that address still means the same picture, and end_frame drops entries whose
 * picture has expired.
 */
#include "TextureCache.h"

#include "PictureUpload.h"
#include "engine/core/Log.h"

namespace engine::render {

// Must run while the renderer still exists, as SDL frees a renderer's textures along with it.
TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::get(const std::shared_ptr<const ui::Texture>& picture) {
    if (!picture || picture->empty()) return nullptr;
    auto it = entries_.find(picture.get());
    // The same address may belong to a new picture once the old one is gone.
    if (it != entries_.end() && it->second.picture.lock() != picture) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
        it = entries_.end();
    }
    // A failed upload is stored as a null texture, so it is neither tried nor logged again while
    // the picture lives.
    if (it == entries_.end()) it = entries_.emplace(picture.get(), Entry{picture, upload(*picture)}).first;
    return it->second.texture;
}

void TextureCache::end_frame() {
    std::erase_if(entries_, [](const auto& item) {
        if (!item.second.picture.expired()) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

SDL_Texture* TextureCache::upload(const ui::Texture& picture) {
    SDL_Texture* texture = upload_picture(renderer_, picture);
    if (!texture) Log::warning("Cannot upload the picture " + picture.name + ": " + SDL_GetError());
    return texture;
}

}  // namespace engine::render
