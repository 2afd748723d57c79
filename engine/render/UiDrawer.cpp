#include "UiDrawer.h"

#include <cmath>

#include "ImageDrawing.h"
#include "ItemSpace.h"
#include "LineChartDrawing.h"
#include "TextDrawing.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRuntime.h"

namespace engine::render {
namespace {

ui::Rect outward(const ui::Rect& r) {
    if (r.width <= 0 || r.height <= 0) return {};
    return ui::Rect::from_min_max({std::floor(r.left()), std::floor(r.top())}, {std::ceil(r.right()), std::ceil(r.bottom())});
}

// The part of the target an item may show in; nothing when it is not drawn at all.
std::optional<ui::Rect> visible_part(const ui::DrawItem& item, const ui::Rect& target) {
    if (!item.graphic || item.alpha <= 0) return std::nullopt;
    ui::Rect visible = item.clipped ? ui::Rect::intersection(target, item.clip) : target;
    if (!item.rect.overlaps(visible)) return std::nullopt;
    return visible;
}

}  // namespace

UiDrawer::UiDrawer(SDL_Renderer* renderer, FontLibrary& fonts)
    : painter_(renderer),
      textures_(renderer),
      images_(renderer),
      texts_(renderer, fonts) {}

bool UiDrawer::draw_frame_if_changed(bool asked) {
    ui::UiRuntime& toolkit = ui::UiRuntime::current();
    toolkit.refresh();
    if (!asked && toolkit.visible_version() == drawn_version_) return false;
    const std::vector<ui::DrawItem>& items = ui::draw_list();
    drawn_version_ = toolkit.visible_version();
    ++frames_drawn_;
    ui::Rect target = target_area();
    // What is on the target is of no use when it was uncovered or resized, or when texts are
    // measured, and so split into lines, otherwise than when it was drawn.
    if (asked || target != drawn_target_ || ui::TextMeasurer::generation() != drawn_measurer_)
        draw_whole(items, target);
    else
        draw_changes(items, target);
    return true;
}

void UiDrawer::draw_frame() {
    const std::vector<ui::DrawItem>& items = ui::draw_list();
    drawn_version_ = ui::UiRuntime::current().visible_version();
    ++frames_drawn_;
    draw_whole(items, target_area());
}

ui::Rect UiDrawer::target_area() const {
    Vec2 size = painter_.target_size();
    return {0, 0, size.x, size.y};
}

void UiDrawer::draw_whole(std::span<const ui::DrawItem> items, const ui::Rect& target) {
    painter_.clear(background);
    clip_.reset();
    covered_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) covered_[i] = paint(items[i], target, std::nullopt);
    drawn_area_.assign(1, target);
    end_frame(items, target);
}

void UiDrawer::draw_changes(std::span<const ui::DrawItem> items, const ui::Rect& target) {
    DamageRegion damage(target);
    std::vector<bool> kept = drawn_.compare(items, damage);
    // Every item shown is measured, not only the changed ones: that keeps the texts and images
    // it uses in the caches although it is not drawn again.
    covered_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        covered_[i] = measure(items[i], target);
        if (!kept[i]) damage.add(covered_[i]);
    }
    for (const ui::Rect& area : damage.rects()) {
        painter_.clear_area(area, background);
        clip_ = area;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (covered_[i].overlaps(area)) paint(items[i], target, area);
    }
    drawn_area_ = damage.rects();
    end_frame(items, target);
}

ui::Rect UiDrawer::paint(const ui::DrawItem& item, const ui::Rect& target, const std::optional<ui::Rect>& area) {
    auto visible = visible_part(item, target);
    if (!visible) return {};
    std::optional<ui::Rect> clip;
    if (item.clipped) clip = item.clip;
    if (area) clip = clip ? ui::Rect::intersection(*clip, *area) : *area;
    use_clip(clip);
    draw_item(item);
    return outward(ui::Rect::intersection(painter_.take_covered(), *visible));
}

ui::Rect UiDrawer::measure(const ui::DrawItem& item, const ui::Rect& target) {
    auto visible = visible_part(item, target);
    if (!visible) return {};
    painter_.set_measuring(true);
    draw_item(item);
    painter_.set_measuring(false);
    return outward(ui::Rect::intersection(painter_.take_covered(), *visible));
}

void UiDrawer::use_clip(const std::optional<ui::Rect>& clip) {
    if (clip == clip_) return;
    clip_ = clip;
    painter_.set_clip(clip);
}

void UiDrawer::draw_item(const ui::DrawItem& item) {
    ItemSpace space = ItemSpace::of(item);
    if (auto* image = dynamic_cast<const ui::Image*>(item.graphic))
        draw_image(painter_, textures_, images_, svgs_, *image, space, item.alpha, item.scale);
    else if (auto* text = dynamic_cast<const ui::Text*>(item.graphic))
        draw_text(painter_, texts_, *text, space, item.alpha, item.scale);
    else if (auto* raw = dynamic_cast<const ui::RawImage*>(item.graphic))
        draw_raw_image(painter_, textures_, *raw, space, item.alpha);
    else if (auto* chart = dynamic_cast<const ui::LineChart*>(item.graphic))
        draw_line_chart(painter_, texts_, *chart, space, item.alpha, item.scale);
}

void UiDrawer::end_frame(std::span<const ui::DrawItem> items, const ui::Rect& target) {
    painter_.set_clip(std::nullopt);
    clip_.reset();
    textures_.end_frame();
    images_.end_frame();
    texts_.end_frame();
    drawn_.remember(items, covered_);
    drawn_target_ = target;
    drawn_measurer_ = ui::TextMeasurer::generation();
}

}  // namespace engine::render
