#pragma once
// How texts are drawn: the label's lines, each a row of coloured runs, placed by the alignment
// inside the rectangle. Without a usable font each line shows as a translucent magenta box of
// its measured size, so a missing font is plain to see.
#include "ItemSpace.h"
#include "Painter.h"
#include "TextCache.h"
#include "engine/ui/Text.h"

namespace engine::render {

inline constexpr ui::Color missing_font_color{1, 0, 1, 0.5f};

// alpha: the canvas groups' alpha; scale: screen pixels per unit (font sizes are in units).
void draw_text(Painter& painter, TextCache& texts, const ui::Text& text, const ItemSpace& space, float alpha,
               float scale);

}  // namespace engine::render
