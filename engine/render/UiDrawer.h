#pragma once
// Draws the UI's draw list onto one renderer: images, raw images, texts and line charts, each
// clipped by the masks and scroll viewports above it and faded by its canvas groups. Items
// outside the visible area are skipped, which keeps large scrolled canvases cheap.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>

#include "FontLibrary.h"
#include "ImageCache.h"
#include "Painter.h"
#include "SvgPicture.h"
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
    // Draws a frame only when something visible changed since the last one drawn, or when asked
    // (the window was uncovered); returns whether it drew.
    bool draw_frame_if_changed(bool asked = false);
    void draw(std::span<const ui::DrawItem> items);

    // Frames drawn so far.
    std::uint64_t frames_drawn() const { return frames_drawn_; }
    std::size_t cached_texts() const { return texts_.size(); }
    const SvgPictures& svg_pictures() const { return svgs_; }

private:
    void draw_item(const ui::DrawItem& item, const ui::Rect& target);
    void use_clip(const std::optional<ui::Rect>& clip);

    Painter painter_;
    TextureCache textures_;
    ImageCache images_;
    TextCache texts_;
    SvgPictures svgs_;
    std::optional<ui::Rect> clip_;
    std::uint64_t drawn_version_ = 0;
    std::uint64_t frames_drawn_ = 0;
};

}  // namespace engine::render
