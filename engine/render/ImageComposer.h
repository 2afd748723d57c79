#pragma once
// Puts pieces of a picture together into a new picture of a given size, stretched by nearest
// sampling and tinted. Images are drawn from such ready-made pictures: copying a picture at its
// own size is far cheaper than stretching and tinting it every frame, most of all in software.
#include "TexturedPiece.h"
#include "engine/ui/Color.h"
#include "engine/ui/Texture.h"

namespace engine::render {

// Piece targets are in the new picture's pixels; their edges are rounded the same way on both
// sides, so neighbouring pieces meet without gaps. The tint's alpha is left for drawing time.
ui::Texture compose_picture(const ui::Texture& picture, const PieceList& pieces, int width, int height, ui::Color tint);

}  // namespace engine::render
