/*
 * Builds the pages of a firmware-update panel, stacked on one spot at the panel's full size and
 * all created hidden. update_panel makes the panel, fills it through page and progress_slider and
 * records the results in the registry. failure_page adds one more page to a given panel and hands
 * its parts back to the caller instead. Apart from the close and retry controls, nothing here
 * turns pages, so whoever drives the update must hide one page before showing the next.
 */
#include "app/firmware/FirmwarePages.h"

#include "app/ShellUi.h"
#include "foundation/state/Inventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

using namespace shell_ui;

namespace firmware_pages {

namespace {

constexpr float BAR_WIDTH = 310;

}  // namespace

engine::SceneObject& page(const std::string& name, engine::SceneObject& panel, const std::string& phrase) {
    auto& shown = box(name, panel, {0, 0}, {WIDTH, HEIGHT}, engine::ui::Color::clear());
    // Added before any control, so the phrase stays child 0.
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

engine::SceneObject& update_panel(const std::string& name, engine::SceneObject& layer, const WalkTexts& texts,
                                  std::function<void()> begin, Inventory& registry) {
    auto& panel = box(name, layer, {390, 200}, {WIDTH, HEIGHT}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    // Hides the panel alone: the page that was active stays so, and returns with the panel unless
    // another is chosen.
    auto close = [&panel] { panel.set_active(false); };
    auto& offer = page("Update_Exists", panel, texts.offer);
    button("Update", offer, "Update", {60, 200}, {170, 60}, std::move(begin), Palette::accent);
    button("Later", offer, "Later", {270, 200}, {170, 60}, close, Palette::quiet_button);
    auto& preparing = page("Update_Begin", panel, "Preparing the update...");
    auto& running = page("Update_Running", panel, texts.running);
    // From x = 60 the track ends at 370 and the percentage spans 378 to 442, inside the 500 wide
    // panel.
    auto& progress = progress_slider(running, {60, 170});
    auto& finished = page("Update_Finished", panel, texts.finished);
    button("Close", finished, "Close", {165, 200}, {170, 60}, close, Palette::quiet_button);
    panel.set_active(false);

    // One slot for each: a second call with the same registry replaces the first panel's entries.
    registry.LWX_FW_UpdatePanel = &panel;
    registry.LWX_FW_UpdateExists = &offer;
    registry.LWX_FW_UpdateBegin = &preparing;
    registry.LWX_FW_UpdateRunning = &running;
    registry.LWX_FW_UpdateFinished = &finished;
    registry.LWX_FW_Update_PercentageSlider = &progress;
    return panel;
}

FailurePage failure_page(engine::SceneObject& panel, const std::string& title, std::function<void()> retry) {
    auto& failed = box("Update_Failed", panel, {0, 0}, {WIDTH, HEIGHT}, engine::ui::Color::clear());
    label("Title", failed, title, {20, 15}, {460, 50}, 26);
    // The message ends at y = 170, just above the detail at 172.
    FailurePage made{&failed, &plain_label("Message", failed, {20, 65}, {460, 105}, 18),
                     &plain_label("Detail", failed, {20, 172}, {460, 36}, 14, Palette::quiet_button)};
    // The page is hidden before retry runs, so a retry that fails at once can show it again.
    button("Retry", failed, "Try again", {40, 220}, {200, 60}, [&failed, retry = std::move(retry)] {
        failed.set_active(false);
        retry();
    }, Palette::accent, 22);
    button("Close", failed, "Close", {260, 220}, {200, 60}, [&panel] { panel.set_active(false); }, Palette::quiet_button, 22);
    failed.set_active(false);
    return made;
}

}  // namespace firmware_pages
