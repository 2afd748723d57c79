#pragma once
// Copies of the program's pictures on one renderer. A picture is uploaded when first drawn and
// released once nothing else holds it.
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/ui/Texture.h"

namespace engine::render {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr for empty pictures or when the renderer refuses (logged once per picture).
    SDL_Texture* get(const std::shared_ptr<const ui::Texture>& picture);
    // Releases the copies of pictures that are gone; call once per drawn frame.
    void end_frame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const ui::Texture> picture;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* upload(const ui::Texture& picture);

    SDL_Renderer* renderer_;
    std::unordered_map<const ui::Texture*, Entry> entries_;
};

}  // namespace engine::render
