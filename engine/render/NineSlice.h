#pragma once
// Splits a bordered picture into the pieces that keep its corners unstretched: corners keep
// their size, edges stretch along one axis, the middle along both.
#include "TexturedPiece.h"

namespace engine::render {

// border is in texture pixels; border_scale turns it into target pixels (the canvas scale).
// When the target is smaller than two opposite borders, both shrink in proportion so the
// corners still meet. Pieces with no area on either side are left out.
PieceList nine_slice(const ui::Rect& source, const ui::Edges& border, const ui::Rect& target, float border_scale);

}  // namespace engine::render
