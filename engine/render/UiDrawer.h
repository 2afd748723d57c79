#pragma once
// Draws the UI's draw list onto one renderer: images, raw images, texts and line charts, each
// clipped by the masks and scroll viewports above it and faded by its canvas groups. Items
// outside the visible area are skipped, which keeps large scrolled canvases cheap.
//
// A frame after a change draws only the parts of the target that changed: the areas covered by
// items that look different, moved, came or went, before and after, with the items that meet
// them. What it draws there is what a whole frame would. Its cost follows what changed: between
// two full passes of the toolkit only the items it names as changed are looked at, the items
// that meet an area are found by where they lie, and what an opaque picture hides is not drawn.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "DamageRegion.h"
#include "DrawnFrame.h"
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
    // Draws a frame only when something visible changed since the last one drawn, or all of it
    // when asked (the window was uncovered); returns whether it drew. Only the changed parts of
    // the target are drawn when the last frame is still on it.
    bool draw_frame_if_changed(bool asked = false);

    // The parts of the target the last frame drew (whole-pixel rectangles, none when it changed nothing).
    const std::vector<ui::Rect>& drawn_area() const { return drawn_area_; }
    // Frames drawn so far.
    std::uint64_t frames_drawn() const { return frames_drawn_; }
    std::size_t cached_texts() const { return texts_.size(); }
    const SvgPictures& svg_pictures() const { return svgs_; }

private:
    ui::Rect target_area() const;
    void draw_whole(std::span<const ui::DrawItem> items, const ui::Rect& target);
    // The draw list was built again: every item is set against what was drawn.
    void draw_changes(std::span<const ui::DrawItem> items, const ui::Rect& target);
    // The same list with some items changed, as the toolkit names them: only those are looked at.
    void draw_changed_items(std::span<const ui::DrawItem> items, const ui::Rect& target, std::span<const std::size_t> changed);
    // Draws the damaged areas again with the items that meet them, from the last that hides
    // everything under it there.
    void draw_damage(std::span<const ui::DrawItem> items, const ui::Rect& target, const DamageRegion& damage);
    // Draws the item (limited to area) or only measures it; returns the screen area it covers,
    // empty when it is skipped.
    ui::Rect paint(const ui::DrawItem& item, const ui::Rect& target, const std::optional<ui::Rect>& area);
    ui::Rect measure(const ui::DrawItem& item, const ui::Rect& target);
    void draw_item(const ui::DrawItem& item);
    void use_clip(const std::optional<ui::Rect>& clip);
    void end_frame(const ui::Rect& target);

    Painter painter_;
    TextureCache textures_;
    ImageCache images_;
    TextCache texts_;
    SvgPictures svgs_;
    std::optional<ui::Rect> clip_;
    DrawnFrame drawn_;
    std::vector<ui::Rect> covered_;
    std::vector<std::size_t> meeting_, changed_;
    std::vector<ui::Rect> drawn_area_;
    ui::Rect drawn_target_;
    std::uint64_t drawn_measurer_ = 0;
    std::uint64_t drawn_version_ = 0;
    // The toolkit's full pass whose list was drawn, and how many of its changes were drawn.
    std::uint64_t drawn_stamp_ = 0;
    std::uint64_t drawn_changes_ = 0;
    std::uint64_t frames_drawn_ = 0;
};

}  // namespace engine::render
