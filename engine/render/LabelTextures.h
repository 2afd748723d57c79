#pragma once
// The floating texts of the 3D views as textures on the graphics card: each text is rasterised
// once, in white at a size that stays sharp up close and smooth far away (mipmaps), and tinted
// when drawn. A text no view has drawn for a while is released.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "FontLibrary.h"

namespace engine::render {

class LabelTextures {
public:
    struct Entry {
        unsigned texture = 0;
        int width = 0, height = 0;
        std::uint64_t last_used = 0;
    };

    LabelTextures() = default;
    ~LabelTextures();
    LabelTextures(const LabelTextures&) = delete;
    LabelTextures& operator=(const LabelTextures&) = delete;

    // The texture of text (bound to the active unit), or nullptr when no font opens.
    const Entry* get(const std::string& text);
    // Call once per drawn picture.
    void end_draw();
    // How many times a text was rasterised (for the checks that a still label costs nothing).
    int rasterised() const { return rasterised_; }

private:
    Entry rasterise(const std::string& text);

    FontLibrary fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t draw_ = 0;
    int rasterised_ = 0;
};

}  // namespace engine::render
