#pragma once
// Images as they appear on screen (a picture's region, stretched or nine-sliced to a size and
// tinted), kept as textures of one renderer so each is drawn by one copy at its own size.
// Entries not drawn for a while, or whose picture is gone, are released.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "ColorBytes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"

namespace engine::render {

struct ImageLook {
    ui::Rect source;     // texture pixels
    ui::Edges border;    // texture pixels; used when sliced
    float border_scale = 1;
    bool sliced = false;
    int width = 0;       // on screen, in pixels
    int height = 0;
    Rgb tint{255, 255, 255};
    bool operator==(const ImageLook&) const = default;
};

class ImageCache {
public:
    // Larger images are drawn piece by piece instead of being kept.
    static constexpr int largest_side = 4096;

    struct Entry {
        std::weak_ptr<const ui::Texture> picture;
        SDL_Texture* texture = nullptr;
        std::uint64_t last_used = 0;
    };

    explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // nullptr when the picture is empty, the size is out of range or the renderer refuses.
    const Entry* get(const std::shared_ptr<const ui::Texture>& picture, const ImageLook& look);
    void end_frame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        const ui::Texture* picture;
        ImageLook look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    Entry make(const std::shared_ptr<const ui::Texture>& picture, const ImageLook& look);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::render
