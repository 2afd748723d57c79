/*
 * Turns the toolkit's draw list into pixels while repainting as little of the target as it can.
 * draw_frame_if_changed picks one of three ways: the whole target, a comparison of the full list
 * with the record in drawn_, or a look at just the items named as changed. The two partial ways
 * gather damaged areas by measuring items, bring drawn_ up to date and let draw_damage repaint
 * those areas. Each way finishes in end_frame, after which the stamp and change count are stored
 * for the next call's choice.
 */
#include "UiDrawer.h"

#include <algorithm>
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

// Grows a rectangle to whole pixels, so partly covered edge pixels count: 10.2 to 20.5 becomes 10
// to 21. An empty one stays empty instead of growing to a pixel.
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

// Whether the item's opaque picture fills all of area, so nothing drawn before it shows there.
bool hides(const ui::DrawItem& item, const ui::Rect& target, const ui::Rect& area) {
    const auto* raw = dynamic_cast<const ui::RawImage*>(item.graphic);
    if (!raw || !raw->texture() || !raw->texture()->opaque || item.rotated || item.alpha < 1 || raw->draw_color().a < 1)
        return false;
    const auto visible = visible_part(item, target);
    if (!visible) return false;
    // Whole pixels only: an edge pixel the picture covers in part still shows what lies under it.
    const ui::Rect shown = ui::Rect::intersection(item.rect, *visible);
    // A picture from 10.4 to 50.7 fully covers only pixels 11 to 50, so it does not hide an area
    // that starts at 10.
    return std::ceil(shown.left()) <= area.left() && std::ceil(shown.top()) <= area.top() &&
           std::floor(shown.right()) >= area.right() && std::floor(shown.bottom()) >= area.bottom();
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
    const bool same_list = toolkit.lists_stamp() == drawn_stamp_ && drawn_.size() == items.size();
    const auto changes = same_list ? toolkit.changes_since(drawn_changes_) : std::nullopt;
    if (asked || target != drawn_target_ || ui::TextMeasurer::generation() != drawn_measurer_)
        draw_whole(items, target);
    else if (changes)
        draw_changed_items(items, target, *changes);
    else
        draw_changes(items, target);
    drawn_stamp_ = toolkit.lists_stamp();
    drawn_changes_ = toolkit.changes_made();
    return true;
}

// Repaints everything, yet leaves the same records as draw_frame_if_changed, so a later call there
// can go on with partial drawing.
void UiDrawer::draw_frame() {
    ui::UiRuntime& toolkit = ui::UiRuntime::current();
    const std::vector<ui::DrawItem>& items = ui::draw_list();
    drawn_version_ = toolkit.visible_version();
    ++frames_drawn_;
    draw_whole(items, target_area());
    drawn_stamp_ = toolkit.lists_stamp();
    drawn_changes_ = toolkit.changes_made();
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
    drawn_.remember(items, covered_, target);
    end_frame(target);
}

void UiDrawer::draw_changes(std::span<const ui::DrawItem> items, const ui::Rect& target) {
    DamageRegion damage(target);
    // Compared before remember replaces the record of the last frame. draw_damage comes after it,
    // because it looks up items by their new areas.
    std::vector<bool> kept = drawn_.compare(items, damage);
    covered_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        covered_[i] = measure(items[i], target);
        if (!kept[i]) damage.add(covered_[i]);
    }
    drawn_.remember(items, covered_, target);
    draw_damage(items, target, damage);
    end_frame(target);
}

void UiDrawer::draw_changed_items(std::span<const ui::DrawItem> items, const ui::Rect& target,
                                  std::span<const std::size_t> changed) {
    DamageRegion damage(target);
    changed_.assign(changed.begin(), changed.end());
    // Sorted and stripped of repeats, so an item named several times is handled once.
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    for (std::size_t i : changed_) {
        if (i >= items.size() || drawn_.same_at(i, items[i])) continue;
        // The old area is added before update overwrites it. An item moved from 0-10 to 20-30
        // damages both places, and the first then shows what lay beneath.
        damage.add(drawn_.covered_at(i));
        const ui::Rect covered = measure(items[i], target);
        damage.add(covered);
        drawn_.update(i, items[i], covered);
    }
    draw_damage(items, target, damage);
    end_frame(target);
}

void UiDrawer::draw_damage(std::span<const ui::DrawItem> items, const ui::Rect& target, const DamageRegion& damage) {
    for (const ui::Rect& area : damage.rects()) {
        painter_.clear_area(area, background);
        // Makes use_clip skip setting this same clip again, which relies on clear_area leaving the
        // painter clipped to area.
        clip_ = area;
        drawn_.meeting(area, meeting_);
        std::size_t from = 0;
        // Searches from the topmost item down, so meeting_ has to be in drawing order. With items
        // 2, 5 and 9 where 5 hides the area, from becomes 1 and only 5 and 9 are painted. When
        // none hides it, painting starts at the first.
        for (std::size_t k = meeting_.size(); k-- > 0;)
            if (hides(items[meeting_[k]], target, area)) {
                from = k;
                break;
            }
        for (std::size_t k = from; k < meeting_.size(); ++k) paint(items[meeting_[k]], target, area);
    }
    drawn_area_ = damage.rects();
}

ui::Rect UiDrawer::paint(const ui::DrawItem& item, const ui::Rect& target, const std::optional<ui::Rect>& area) {
    auto visible = visible_part(item, target);
    if (!visible) return {};
    std::optional<ui::Rect> clip;
    // With neither an item clip nor an area, clip stays unset, and use_clip then lifts whatever
    // the previous item left.
    if (item.clipped) clip = item.clip;
    if (area) clip = clip ? ui::Rect::intersection(*clip, *area) : *area;
    use_clip(clip);
    draw_item(item);
    return outward(ui::Rect::intersection(painter_.take_covered(), *visible));
}

ui::Rect UiDrawer::measure(const ui::DrawItem& item, const ui::Rect& target) {
    auto visible = visible_part(item, target);
    if (!visible) return {};
    // Goes through the same draw_item as paint, so the measured area follows the real drawing
    // code. Measuring must be off again before the next paint.
    painter_.set_measuring(true);
    draw_item(item);
    painter_.set_measuring(false);
    return outward(ui::Rect::intersection(painter_.take_covered(), *visible));
}

void UiDrawer::use_clip(const std::optional<ui::Rect>& clip) {
    // clip_ mirrors the painter's clip; setting that clip elsewhere without updating clip_ would
    // make this skip a needed change.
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

void UiDrawer::end_frame(const ui::Rect& target) {
    // Lifts the clip so that the last item's does not carry over into the next frame.
    painter_.set_clip(std::nullopt);
    clip_.reset();
    textures_.end_frame();
    images_.end_frame();
    texts_.end_frame();
    // The next draw_frame_if_changed compares these two and repaints the whole target if either
    // differs.
    drawn_target_ = target;
    drawn_measurer_ = ui::TextMeasurer::generation();
}

}  // namespace engine::render
