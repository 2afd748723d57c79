#include "TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>

namespace engine::render {
namespace {
int pixel_size(float font_size) { return static_cast<int>(std::lround(font_size)); }
}  // namespace

float TtfTextMeasurer::width(std::string_view text, float font_size, ui::FontStyle style) const {
    if (text.empty()) return 0;
    TTF_Font* font = fonts_->font(style, pixel_size(font_size));
    if (!font) return estimate_.width(text, font_size, style);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return estimate_.width(text, font_size, style);
    return static_cast<float>(w);
}

float TtfTextMeasurer::line_height(float font_size, ui::FontStyle style) const {
    TTF_Font* font = fonts_->font(style, pixel_size(font_size));
    if (!font) return estimate_.line_height(font_size, style);
    return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace engine::render
