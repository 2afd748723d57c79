#pragma once
// An image in memory with a software renderer over it: drawing without a window (headless
// screenshots, tests). Needs no display and no video driver.
#include <SDL.h>

namespace engine::render {

class SoftwareCanvas {
public:
    // Zero or negative sizes are raised to one pixel.
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // nullptr when the surface or renderer could not be made (logged).
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::render
