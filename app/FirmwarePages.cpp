/*
 * Builds firmware-update panels out of stacked pages that all start hidden. update_panel assembles
 * the offer, preparing, running and finished pages and records them in the registry, through which
 * they can be shown; it turns no page itself.
 */
#include "app/FirmwarePages.h"

#include "app/ShellUi.h"
#include "app/shared/Inventory.h"
#include "engine/ui/Button.h"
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
    // Hidden from the start, as the pages cover the same area and would overlap.
    shown.set_active(false);
    return shown;
}

// The label is made last and then moved to child 0, which pushes Fill to child 1. Callers rely on
// that place to find the percentage.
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

engine::SceneObject& update_panel(const std::string& name, engine::SceneObject& layer, const WalkTexts& texts,
                                  std::function<void()> begin, Inventory& registry) {
    auto& panel = box(name, layer, {390, 200}, {WIDTH, HEIGHT}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    // Shared by Later and Close. It hides the whole panel and leaves the pages' own states as they
    // are.
    auto close = [&panel] { panel.set_active(false); };
    auto& offer = page("Update_Exists", panel, texts.offer);
    // begin is moved into this button, so it must not be used again below.
    button("Update", offer, "Update", {60, 200}, {170, 60}, std::move(begin), Palette::accent);
    button("Later", offer, "Later", {270, 200}, {170, 60}, close, Palette::quiet_button);
    auto& preparing = page("Update_Begin", panel, "Preparing the update...");
    auto& running = page("Update_Running", panel, texts.running);
    // The track runs from 60 to 370 and the percentage from 378 to 442, inside the page's width of
    // 500.
    auto& progress = progress_slider(running, {60, 170});
    auto& finished = page("Update_Finished", panel, texts.finished);
    button("Close", finished, "Close", {165, 200}, {170, 60}, close, Palette::quiet_button);
    panel.set_active(false);

    // The registry gets plain pointers to the objects, so its entries are of use only while this
    // panel exists.
    registry.LWX_FW_UpdatePanel = &panel;
    registry.LWX_FW_UpdateExists = &offer;
    registry.LWX_FW_UpdateBegin = &preparing;
    registry.LWX_FW_UpdateRunning = &running;
    registry.LWX_FW_UpdateFinished = &finished;
    registry.LWX_FW_Update_PercentageSlider = &progress;
    return panel;
}

}  // namespace firmware_pages
