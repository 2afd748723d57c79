#include "app/FirmwarePages.h"

#include "app/ShellUi.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

using namespace shell_ui;

namespace firmware_pages {

namespace {

constexpr float BAR_WIDTH = 310;

}  // namespace

engine::SceneObject& page(const std::string& name, engine::SceneObject& panel, const std::string& phrase) {
    auto& shown = box(name, panel, {0, 0}, {WIDTH, HEIGHT}, engine::ui::Color::clear());
    label("Text", shown, phrase, {20, 20}, {460, 120}, 24);
    shown.set_active(false);
    return shown;
}

engine::ui::Slider& progress_slider(engine::SceneObject& parent, engine::Vec2 position) {
    auto& bar = box("Progress", parent, position, {BAR_WIDTH, 30}, Palette::slot);
    auto& progress = bar.add_component<engine::ui::Slider>();
    progress.set_max_value(100);
    progress.set_whole_numbers(true);
    // The slider stretches the fill over its share of the track; its own size adds to that.
    progress.set_fill_rect(&box("Fill", bar, {0, 0}, {0, 0}, Palette::accent));
    // Beside the track, not on it: the fill, drawn after its first child, would cover it.
    plain_label("Percentage", bar, {BAR_WIDTH + 8, 0}, {64, 30}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft)
        .object()
        .set_sibling_index(0);
    return progress;
}

}  // namespace firmware_pages
