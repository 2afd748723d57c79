#pragma once
// Rendered texts kept as textures of one renderer, so a label costs one copy per frame once it
// has been drawn. Texts are rendered in their colour (tinting at drawing time is slow in
// software); only a fade is applied when drawn. Entries not drawn for a while are released.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ColorBytes.h"
#include "FontLibrary.h"

namespace engine::render {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t last_used = 0;
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr when the text is empty or no font opens.
    const Entry* get(std::string_view text, ui::FontStyle style, int pixel_size, Rgb colour);
    // Call once per drawn frame.
    void end_frame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        ui::FontStyle style;
        int pixel_size;
        Rgb colour;
        bool operator==(const Key&) const = default;
    };
    struct KeyView {
        std::string_view text;
        ui::FontStyle style;
        int pixel_size;
        Rgb colour;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.style, k.pixel_size, k.colour}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.style, k.pixel_size, k.colour}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = view(a), y = view(b);
            return x.text == y.text && x.style == y.style && x.pixel_size == y.pixel_size && x.colour == y.colour;
        }
    };

    Entry render(std::string_view text, ui::FontStyle style, int pixel_size, Rgb colour);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::render
