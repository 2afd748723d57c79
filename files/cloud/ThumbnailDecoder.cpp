#include "files/cloud/ThumbnailDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>

#include "engine/render/PictureLoader.h"

namespace {

std::shared_ptr<engine::ui::Texture> decode(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = source ? IMG_Load_RW(source, 1) : nullptr;
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    if (!rgba) return nullptr;
    auto texture = engine::render::PictureLoader::from_rgba(*rgba, "thumbnail");
    SDL_FreeSurface(rgba);
    return texture;
}

// The decoders' own set-up is not safe to run on two threads at once: it runs here, on the main
// thread, before the first worker starts.
std::future<std::shared_ptr<engine::ui::Texture>> start_decoding(std::vector<std::uint8_t> bytes) {
    static std::once_flag loaders;
    std::call_once(loaders, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    return std::async(std::launch::async, [bytes = std::move(bytes)] { return decode(bytes); });
}

}  // namespace

ThumbnailDecoder::ThumbnailDecoder(std::vector<std::uint8_t> bytes) : decoding_(start_decoding(std::move(bytes))) {}

bool ThumbnailDecoder::ready() const { return decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

std::shared_ptr<engine::ui::Texture> ThumbnailDecoder::take() { return decoding_.get(); }
