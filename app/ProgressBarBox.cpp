/*
 * Builds the track, the fill and the optional text as nested boxes, and hands their images and
 * colours to one ProgressBarUI, which the caller gets back to drive.
 */
#include "app/ProgressBarBox.h"

#include "app/ShellUi.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

using namespace shell_ui;

TolvarCommon::ProgressBarUI& progress_bar(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                                          engine::Vec2 size, bool shows_percentage) {
    auto& bar = box(name, parent, position, size, Palette::slot);
    auto& progress = bar.add_component<TolvarCommon::ProgressBarUI>();
    progress.bgImage = bar.get_component<engine::ui::Image>();
    progress.bgColor = Palette::slot;
    auto* fill_image = box("Fill", bar, {0, 0}, size, Palette::accent).get_component<engine::ui::Image>();
    fill_image->set_type(engine::ui::ImageType::Filled);
    fill_image->set_fill_method(engine::ui::FillMethod::Horizontal);
    // Starts empty. The amount is a share of the width: 0.25 on a bar 400 wide shows 100.
    fill_image->set_fill_amount(0);
    progress.sliderImage = fill_image;
    progress.sliderColor = Palette::accent;
    // Created after the fill, so the text draws over it. Without a percentage, percentageValueText
    // is not set here.
    if (shows_percentage) progress.percentageValueText = &plain_label("Percentage", bar, {0, 0}, size, 20);
    return progress;
}
