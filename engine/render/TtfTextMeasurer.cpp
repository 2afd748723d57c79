/*
 * Measures text with the real font at a whole pixel size and falls back to the estimate. Widths
 * are kept by text, size and style, while line heights are asked for each time.
 */
#include "TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <cmath>
#include <functional>

namespace engine::render {
namespace {
int pixel_size(float font_size) { return static_cast<int>(std::lround(font_size)); }
}  // namespace

std::size_t TtfTextMeasurer::KeyHash::operator()(const KeyView& k) const {
    // Size and style share one number before mixing: size 16 with style 1 gives 16 * 256 + 1 =
    // 4097.
    std::size_t rest = static_cast<std::size_t>(k.pixel_size) << 8 | static_cast<std::size_t>(k.style);
    return std::hash<std::string_view>{}(k.text) ^ (rest * 0x9E3779B97F4A7C15ull);
}

float TtfTextMeasurer::width(std::string_view text, float font_size, ui::FontStyle style) const {
    if (text.empty()) return 0;
    int size = pixel_size(font_size);
    if (auto it = widths_.find(KeyView{text, size, style}); it != widths_.end()) return it->second;
    TTF_Font* font = fonts_->font(style, size);
    int w = 0, h = 0;
    // SDL_ttf needs a null-terminated string, which a view does not promise; the copy then becomes
    // the key.
    std::string copy(text);
    float measured = font && TTF_SizeUTF8(font, copy.c_str(), &w, &h) == 0 ? static_cast<float>(w)
                                                                          : estimate_.width(text, font_size, style);
    if (widths_.size() >= most_remembered) widths_.clear();
    widths_.emplace(Key{std::move(copy), size, style}, measured);
    return measured;
}

float TtfTextMeasurer::line_height(float font_size, ui::FontStyle style) const {
    TTF_Font* font = fonts_->font(style, pixel_size(font_size));
    if (!font) return estimate_.line_height(font_size, style);
    return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace engine::render
