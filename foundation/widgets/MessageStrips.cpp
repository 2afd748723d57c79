/*
 * Sizes each strip to its message and stacks the strips on show upwards from the bottom edge.
 * Adding a strip records its built height and font size as the starting point for every later fit.
 * Each frame then refits a strip whose text has changed and places it above the visible ones
 * before it, so the order of adding decides the stacking.
 */
#include "foundation/widgets/MessageStrips.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace {

// Below the bottom edge, where a sliding strip rests closed.
constexpr float hidden_below = 20;
constexpr double slide_seconds = 0.25;
// Kept clear above and below a message's lines.
constexpr float margin = 6;
// Between two stacked strips.
constexpr float gap = 8;

}  // namespace

void MessageStrips::add(engine::SceneObject& strip, float bottom, MessageFit fit) {
    Strip added;
    added.object = &strip;
    added.bottom = bottom;
    added.least_height = engine::ui::rect_of(strip).size_delta().y;
    added.text = fit.text;
    added.tallest = fit.tallest;
    added.font = fit.text ? fit.text->font_size() : 0;
    added.smallest_font = fit.smallest_font;
    place(added, bottom);
    strips_.push_back(std::move(added));
}

// The height must be settled before placing, since both the position and the next strip's floor
// depend on it. With a strip at 20 that is 60 tall on show, the stack reaches 80 and the next
// strip sits at 88 or higher. A strip not on show is still placed, but does not raise the stack.
void MessageStrips::on_frame() {
    // The top of the strips on show so far, from the bottom edge; none yet.
    float stacked = -gap;
    for (Strip& strip : strips_) {
        if (!strip.object) continue;
        if (strip.text && strip.text->text() != strip.fitted) fit(strip);
        const float bottom = std::max(strip.bottom, stacked + gap);
        place(strip, bottom);
        if (on_show(*strip.object)) stacked = bottom + engine::ui::rect_of(*strip.object).size_delta().y;
    }
}

// Starts again from the built font size, so a short message after a long one regains its full
// size. Two lines of height 24 need 2 * 24 + 12 = 60.
void MessageStrips::fit(Strip& strip) {
    engine::ui::Text& text = *strip.text;
    int size = strip.font;
    float needed = 0;
    for (;; --size) {
        text.set_font_size(size);
        needed = text.line_height() * static_cast<float>(text.lines().size()) + 2 * margin;
        if (needed <= strip.tallest || size <= strip.smallest_font) break;
    }
    auto& rect = engine::ui::rect_of(*strip.object);
    // std::clamp requires least_height to be no greater than tallest, so a strip with a text needs
    // a tallest of at least its built height.
    rect.set_size_delta({rect.size_delta().x, std::clamp(needed, strip.least_height, strip.tallest)});
    strip.fitted = text.text();
}

bool MessageStrips::on_show(const engine::SceneObject& strip) {
    if (!strip.active_in_hierarchy()) return false;
    if (const auto* slide = strip.get_component<engine::ui::PanelAnimator>(); slide && !slide->get_bool("Open")) return false;
    const auto* group = strip.get_component<engine::ui::CanvasGroup>();
    return !group || group->alpha() > 0;
}

// Offsets run from the bottom middle to the top-left corner, y downwards: a 400 by 60 strip at 20
// goes to (-200, -80). An unchanged place returns early, so a slide is not set anew every frame.
void MessageStrips::place(Strip& strip, float bottom) {
    auto& rect = engine::ui::rect_of(*strip.object);
    const engine::Vec2 size = rect.size_delta();
    const engine::Vec2 place{-size.x / 2, -(bottom + size.y)};
    if (strip.placed && place == strip.place) return;
    strip.placed = true;
    strip.place = place;
    if (auto* slide = strip.object->get_component<engine::ui::PanelAnimator>())
        slide->set_slide({place.x, hidden_below}, place, slide_seconds);
    else
        rect.set_anchored_position(place);
}
