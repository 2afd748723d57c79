#pragma once
// Repeats a picture over a rectangle at its own size, as a background pattern is drawn. Only the
// tiles in the visible part are listed, so a canvas far larger than the screen costs what shows.
#include "TexturedPiece.h"
#include "engine/core/Math.h"

namespace engine::render {

// Calls draw(piece) for every tile of source, tile pixels big, laid from target's top-left
// corner, that overlaps visible (both in local pixels). Tiles on the right and bottom edges are
// cut, with the matching part of source.
template <class Draw>
void for_each_tile(const ui::Rect& source, Vec2 tile, const ui::Rect& target, const ui::Rect& visible, Draw&& draw) {
    if (tile.x < 0.5f || tile.y < 0.5f || target.width <= 0 || target.height <= 0) return;
    const ui::Rect shown = ui::Rect::intersection(target, visible);
    if (shown.width <= 0 || shown.height <= 0) return;
    const int first_column = static_cast<int>((shown.x - target.x) / tile.x);
    const int first_row = static_cast<int>((shown.y - target.y) / tile.y);
    for (float y = target.y + static_cast<float>(first_row) * tile.y; y < shown.bottom(); y += tile.y) {
        const float h = std::min(tile.y, target.bottom() - y);
        for (float x = target.x + static_cast<float>(first_column) * tile.x; x < shown.right(); x += tile.x) {
            const float w = std::min(tile.x, target.right() - x);
            draw(TexturedPiece{{source.x, source.y, source.width * w / tile.x, source.height * h / tile.y}, {x, y, w, h}});
        }
    }
}

}  // namespace engine::render
