/*
 * Ties a scrolling list to its tabs: section heights become start offsets, a chosen tab scrolls to
 * its start, and otherwise the scroll position picks the highlighted tab. allow_update decides
 * which of the two a frame does.
 */
#include "editor/TabCategories.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

void TabCategories::on_startup() { start_routine(measure_sections()); }

engine::Routine TabCategories::measure_sections() {
    currentIndex = 0;
    co_await engine::wait_seconds(0.2);
    if (Content) Content->set_active(true);
    co_await engine::wait_seconds(0.5);
    const auto height = [this](std::size_t i) {
        return i < content.size() && content[i] ? engine::ui::rect_of(*content[i]).size().y : 0.0f;
    };
    OUTPUT_HEIGHT = 0;
    // Running sums: heights of 300 and 200 give starts 0, 300 and 500. A missing section adds 0.
    SENSORS_HEIGHT = height(0);
    CONTROL_HEIGHT = SENSORS_HEIGHT + height(1);
    OPERATORS_HEIGHT = CONTROL_HEIGHT + height(2);
    FUNCTIONS_HEIGHT = OPERATORS_HEIGHT + height(3);
    VARIABLES_HEIGHT = FUNCTIONS_HEIGHT + height(4);
    ADVANCED_HEIGHT = VARIABLES_HEIGHT + height(5);
}

std::array<float, 7> TabCategories::starts() const {
    return {OUTPUT_HEIGHT,    SENSORS_HEIGHT,   CONTROL_HEIGHT, OPERATORS_HEIGHT,
            FUNCTIONS_HEIGHT, VARIABLES_HEIGHT, ADVANCED_HEIGHT};
}

void TabCategories::Change_Category(int idx) {
    allow_update = true;
    highlight(idx);
    if (idx >= 0 && idx < 7 && Content) {
        const engine::Vec2 at = engine::ui::rect_of(*Content).anchored_position();
        // Scrolling down makes y negative; the extra 2 lands just inside the section, so a start
        // of 300 gives -302.
        endPosition = {at.x, -(starts()[static_cast<std::size_t>(idx)] + 2), 0};
    }
    // Otherwise an earlier choice's timer could cut this scroll short.
    cancel_invoke("stop_update");
    invoke("stop_update", 0.1, [this] { allow_update = false; });
}

void TabCategories::on_frame() {
    if (!Content) return;
    auto& rect = engine::ui::rect_of(*Content);
    const engine::Vec2 at = rect.anchored_position();
    if (allow_update) {
        // Each frame covers 80% of the rest: 100 away becomes 20, then 4.
        rect.set_anchored_position({at.x + (endPosition.x - at.x) * 0.8f, at.y + (endPosition.y - at.y) * 0.8f});
        return;
    }
    const float scrolled = -at.y;
    const auto s = starts();
    if (scrolled < s[0]) return;
    // Stands when the scroll is past the last start, which has no upper bound.
    int category = 6;
    for (int i = 0; i < 6; ++i)
        if (scrolled >= s[static_cast<std::size_t>(i)] && scrolled < s[static_cast<std::size_t>(i) + 1]) {
            category = i;
            break;
        }
    highlight(category);
}

void TabCategories::highlight(int index) {
    if (index == currentIndex) return;
    currentIndex = index;
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) {
            auto& rect = engine::ui::rect_of(*tabs[i]);
            rect.set_size_delta(static_cast<int>(i) == index ? engine::Vec2{40, 40} : engine::Vec2{30, 40});
        }
}
