#pragma once
// Screenshots of what is drawn, as PNG files, read back from any renderer: a window's (before it
// presents) or a software one.
#include <SDL.h>

#include <filesystem>
#include <optional>

#include "engine/ui/Texture.h"

namespace engine::render {

class Screenshot {
public:
    // The renderer's picture as RGBA pixels; nullopt when it cannot be read (logged).
    static std::optional<ui::Texture> capture(SDL_Renderer* renderer);
    // false (logged) when the file cannot be written.
    static bool write_png(const ui::Texture& picture, const std::filesystem::path& file);
};

}  // namespace engine::render
