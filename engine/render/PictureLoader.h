#pragma once
// Reads picture files (PNG, JPEG) into the toolkit's Texture. For the screen, a file that is
// missing or cannot be decoded is logged and gives a magenta-and-black checkerboard, so the gap
// shows and nothing crashes.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/Texture.h"

struct SDL_Surface;

namespace engine::render {

class PictureLoader {
public:
    // The picture, or the placeholder when it cannot be read.
    static std::shared_ptr<ui::Texture> load(const std::filesystem::path& file);
    // The picture, or nullptr (with the reason in error) when it cannot be read; not logged.
    static std::shared_ptr<ui::Texture> read(const std::filesystem::path& file, std::string* error = nullptr);
    // The stand-in shown for a picture that could not be read.
    static std::shared_ptr<ui::Texture> missing(const std::string& name);
    // The pixels of a surface in SDL_PIXELFORMAT_RGBA32.
    static std::shared_ptr<ui::Texture> from_rgba(SDL_Surface& rgba, const std::string& name);
};

}  // namespace engine::render
