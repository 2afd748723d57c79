#pragma once
// Draws the UI's draw list onto one renderer: images, raw images, texts and line charts, each
// clipped by the masks and scroll viewports above it and faded by its canvas groups. Items
// outside the visible area are skipped, which keeps large scrolled canvases cheap.
#include <SDL.h>

#include <optional>
#include <span>

#include "FontLibrary.h"
#include "ImageCache.h"
#include "Painter.h"
#include "TextCache.h"
#include "TextureCache.h"
#include "engine/ui/Color.h"
#include "engine/ui/DrawItem.h"

namespace engine::render {

class UiDrawer {
public:
    static constexpr ui::Color background = ui::Color::black();

    UiDrawer(SDL_Renderer* renderer, FontLibrary& fonts);

    // Clears to the background and draws the current draw list (layout is brought up to date).
    void draw_frame();
    void draw(std::span<const ui::DrawItem> items);

    std::size_t cached_texts() const { return texts_.size(); }

private:
    void draw_item(const ui::DrawItem& item, const ui::Rect& target);
    void use_clip(const std::optional<ui::Rect>& clip);

    Painter painter_;
    TextureCache textures_;
    ImageCache images_;
    TextCache texts_;
    std::optional<ui::Rect> clip_;
};

}  // namespace engine::render
