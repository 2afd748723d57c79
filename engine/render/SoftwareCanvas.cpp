#include "SoftwareCanvas.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::render {
namespace {
// A handful of canvases at most.
std::mutex live_canvases_lock;
std::vector<std::pair<const SDL_Renderer*, SDL_Surface*>> live_canvases;
}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height) {
    // Opaque pixels: a screenshot shows what a window would, with nothing see-through.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::error(std::string("Cannot make a drawing surface in memory: ") + SDL_GetError());
    if (!renderer_) return;
    std::lock_guard lock(live_canvases_lock);
    live_canvases.emplace_back(renderer_, surface_);
}

SDL_Surface* SoftwareCanvas::surface_of(const SDL_Renderer* renderer) {
    std::lock_guard lock(live_canvases_lock);
    for (auto [r, surface] : live_canvases)
        if (r == renderer) return surface;
    return nullptr;
}

SoftwareCanvas::~SoftwareCanvas() {
    {
        std::lock_guard lock(live_canvases_lock);
        std::erase_if(live_canvases, [this](const auto& entry) { return entry.first == renderer_; });
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine::render
