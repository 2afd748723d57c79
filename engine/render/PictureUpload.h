#pragma once
// Uploads a picture as a texture of a renderer, blending by its alpha. Textures are kept in the
// renderer's own 32-bit layout (ARGB): the software renderer then blends them with its fast
// same-layout path instead of converting every pixel of every copy.
#include <SDL.h>

#include "engine/ui/Texture.h"

namespace engine::render {

// nullptr when the picture is empty or the renderer refuses (SDL_GetError tells why).
SDL_Texture* upload_picture(SDL_Renderer* renderer, const ui::Texture& picture);

}  // namespace engine::render
