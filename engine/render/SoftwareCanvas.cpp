#include "SoftwareCanvas.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::render {

SoftwareCanvas::SoftwareCanvas(int width, int height) {
    // Opaque pixels: a screenshot shows what a window would, with nothing see-through.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::error(std::string("Cannot make a drawing surface in memory: ") + SDL_GetError());
}

SoftwareCanvas::~SoftwareCanvas() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine::render
