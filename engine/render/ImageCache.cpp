/*
 * Keeps composed, uploaded pictures under the source picture's address and the look wanted. get()
 * finds or makes an entry and stamps it with the current frame; end_frame() advances that frame
 * count and drops stale entries. The cache owns the SDL textures and destroys them wherever an
 * entry goes, while it holds the pictures only weakly.
 */
#include "ImageCache.h"

#include <bit>
#include <functional>

#include "ImageComposer.h"
#include "NineSlice.h"
#include "PictureUpload.h"
#include "engine/core/Log.h"

namespace engine::render {
namespace {

// As for texts: a second at 60 frames per second.
constexpr std::uint64_t frames_kept = 60;

// Shifting the running hash makes the order of the values count, so swapped fields give different
// results.
void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); }
void mix(std::size_t& h, float v) { mix(h, static_cast<std::size_t>(std::bit_cast<std::uint32_t>(v))); }

}  // namespace

std::size_t ImageCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.picture);
    const ImageLook& l = k.look;
    for (float v : {l.source.x, l.source.y, l.source.width, l.source.height, l.border.left, l.border.top,
                    l.border.right, l.border.bottom, l.border_scale})
        mix(h, v);
    mix(h, static_cast<std::size_t>(l.width) << 32 | static_cast<std::size_t>(l.height));
    // The tint fills the low 24 bits and sliced is bit 24: tint 255, 128, 0 with slicing packs to
    // 0x1FF8000.
    mix(h, static_cast<std::size_t>(l.tint[0]) << 16 | static_cast<std::size_t>(l.tint[1]) << 8 | l.tint[2] |
               static_cast<std::size_t>(l.sliced) << 24);
    return h;
}

ImageCache::~ImageCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// The pointer holds until the entry is erased, by end_frame() or by a get() that finds another
// picture at the address. A failed upload is kept as an entry without a texture, so it is not
// repeated and logged on each call.
const ImageCache::Entry* ImageCache::get(const std::shared_ptr<const ui::Texture>& picture, const ImageLook& look) {
    if (!picture || picture->empty() || look.width <= 0 || look.height <= 0 || look.width > largest_side ||
        look.height > largest_side)
        return nullptr;
    Key key{picture.get(), look};
    auto it = entries_.find(key);
    // The same address may belong to a new picture once the old one is gone.
    if (it != entries_.end() && it->second.picture.lock() != picture) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) it = entries_.emplace(key, make(picture, look)).first;
    it->second.last_used = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void ImageCache::end_frame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        // An entry last used in frame 10 stays while the count is up to 70 and goes at 71, or
        // sooner when its picture is gone.
        if (frame_ - entry.last_used <= frames_kept && !entry.picture.expired()) return false;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        return true;
    });
}

ImageCache::Entry ImageCache::make(const std::shared_ptr<const ui::Texture>& picture, const ImageLook& look) {
    ui::Rect target{0, 0, static_cast<float>(look.width), static_cast<float>(look.height)};
    PieceList pieces;
    if (look.sliced)
        pieces = nine_slice(look.source, look.border, target, look.border_scale);
    else
        pieces.add({look.source, target});
    ui::Color tint{look.tint[0] / 255.0f, look.tint[1] / 255.0f, look.tint[2] / 255.0f, 1};
    ui::Texture composed = compose_picture(*picture, pieces, look.width, look.height, tint);
    // The 0 is a placeholder: get() stamps the frame right after inserting.
    Entry entry{picture, upload_picture(renderer_, composed), 0};
    if (!entry.texture) Log::warning("Cannot prepare the picture " + picture->name + " for drawing: " + SDL_GetError());
    return entry;
}

}  // namespace engine::render
