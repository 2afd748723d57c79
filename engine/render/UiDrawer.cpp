#include "UiDrawer.h"

#include "ImageDrawing.h"
#include "ItemSpace.h"
#include "LineChartDrawing.h"
#include "TextDrawing.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRuntime.h"

namespace engine::render {

UiDrawer::UiDrawer(SDL_Renderer* renderer, FontLibrary& fonts)
    : painter_(renderer),
      textures_(renderer),
      images_(renderer),
      texts_(renderer, fonts) {}

bool UiDrawer::draw_frame_if_changed(bool asked) {
    ui::UiRuntime& toolkit = ui::UiRuntime::current();
    toolkit.refresh();
    if (!asked && toolkit.visible_version() == drawn_version_) return false;
    draw_frame();
    return true;
}

void UiDrawer::draw_frame() {
    const std::vector<ui::DrawItem>& items = ui::draw_list();
    drawn_version_ = ui::UiRuntime::current().visible_version();
    ++frames_drawn_;
    painter_.clear(background);
    clip_.reset();
    draw(items);
    painter_.set_clip(std::nullopt);
    textures_.end_frame();
    images_.end_frame();
    texts_.end_frame();
}

void UiDrawer::draw(std::span<const ui::DrawItem> items) {
    Vec2 size = painter_.target_size();
    ui::Rect target{0, 0, size.x, size.y};
    for (const ui::DrawItem& item : items) draw_item(item, target);
}

void UiDrawer::use_clip(const std::optional<ui::Rect>& clip) {
    if (clip == clip_) return;
    clip_ = clip;
    painter_.set_clip(clip);
}

void UiDrawer::draw_item(const ui::DrawItem& item, const ui::Rect& target) {
    if (!item.graphic || item.alpha <= 0) return;
    ui::Rect visible = target;
    if (item.clipped) visible = ui::Rect::intersection(visible, item.clip);
    if (!item.rect.overlaps(visible)) return;
    use_clip(item.clipped ? std::optional<ui::Rect>(item.clip) : std::nullopt);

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

}  // namespace engine::render
