/*
 * Builds the overlay as one column whose child order is its addressing scheme: child 0 is the
 * parts heading, children 1 to 20 are part rows, child 21 is the variables heading, and variable
 * rows follow up to last_row. LiveFeedbackManager finds rows by these indexes and their texts by
 * nesting, so adding, removing or reordering a child here shifts what it writes to. All rows,
 * headings and the view itself start hidden, and the manager shows what it needs.
 */
#include "app/simulator/FeedbackOverlayBuilder.h"

#include "app/ShellUi.h"
#include "app/simulator/LiveFeedbackManager.h"
#include "editor/BlockArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::SceneObject;
using namespace shell_ui;

namespace {

constexpr float kWidth = 372, kRowHeight = 18, kIcon = 16;
constexpr int kFont = 12;
constexpr float kLabelWidth = 130, kValueWidth = 168;

// Returned by reference so that the caller can hand the heading to the manager, which shows and
// hides it apart from the rows.
SceneObject& heading(const std::string& name, SceneObject& view, const std::string& phrase) {
    SceneObject& row = box(name, view, {0, 0}, {kWidth - 12, 22}, engine::ui::Color::clear());
    label("Title", row, phrase, {0, 0}, {kWidth - 12, 22}, 14, Palette::light_text, engine::ui::TextAnchor::MiddleLeft)
        .set_font_style(engine::ui::FontStyle::Bold);
    row.set_active(false);
    return row;
}

// Icon (child 0), and on it the group of label, value and, with_swatch, the swatch.
void row(SceneObject& view, int index, bool with_swatch, const char* icon) {
    SceneObject& r = box("Row" + std::to_string(index), view, {0, 0}, {kWidth - 12, kRowHeight}, engine::ui::Color::clear());
    SceneObject& picture = box("Icon", r, {0, (kRowHeight - kIcon) / 2}, {kIcon, kIcon}, engine::ui::Color::white());
    if (icon) picture.get_component<engine::ui::Image>()->set_sprite(icon_sprite(icon));
    // The group hangs on the icon, which sits (18 - 16) / 2 = 1 below the row's top, so the -1
    // here brings the texts back level with the row.
    SceneObject& group = box("Group", picture, {kIcon + 4, -(kRowHeight - kIcon) / 2}, {kWidth - kIcon - 16, kRowHeight},
                             engine::ui::Color::clear());
    // Rich text is needed because the manager puts the port in a colour tag inside this label.
    plain_label("Label", group, {0, 1}, {kLabelWidth, kRowHeight}, kFont, Palette::light_text, engine::ui::TextAnchor::UpperLeft)
        .set_rich_text(true);
    plain_label("Value", group, {kLabelWidth + 4, 1}, {kValueWidth, kRowHeight}, kFont, Palette::light_text,
                engine::ui::TextAnchor::UpperLeft);
    // The swatch must stay the third child, after label and value, because it is looked up as
    // child 2. It starts at 130 + 168 + 6 = 304 and ends at 316, inside the group's width of 340.
    if (with_swatch) box("Swatch", group, {kLabelWidth + kValueWidth + 6, 3}, {12, 12}, engine::ui::Color::white()).set_active(false);
    r.set_active(false);
}

}  // namespace

void build_feedback_overlay(SceneObject& page, LiveFeedbackManager& feedback, float bottom_margin) {
    // Clips the rows that do not fit above the controls bar.
    SceneObject& clip = box("TextFeedback_Clip", page, {6, 40}, {kWidth, 300}, engine::ui::Color::clear());
    stretch_to_bottom(clip, bottom_margin);
    clip.add_component<engine::ui::RectMask>();
    SceneObject& view = box("TextFeedback_View", clip, {0, 0}, {kWidth, 300}, Palette::shade);
    auto& column = view.add_component<engine::ui::VerticalLayoutGroup>();
    column.set_padding({6, 6, 4, 6});
    column.set_spacing(1);
    column.set_child_force_expand_height(false);
    column.set_child_force_expand_width(false);
    size_to_content(view);

    feedback.Modules_Separator = &heading("Modules_Separator", view, "Modules");
    // Rows 1 to 7 for the ports, then one for every part without a port of the largest robot.
    constexpr int part_rows = 20;
    // A part without a port takes row position + 8, so position 12 is the last that fits, in row
    // 20.
    for (int i = 1; i <= part_rows; ++i) row(view, i, true, nullptr);
    feedback.Variables_Separator = &heading("Variables_Separator", view, "Variables");
    // Index 21 is skipped because the heading just added holds it, which keeps each row's number
    // equal to its child index.
    for (int i = part_rows + 2; i <= LiveFeedbackManager::last_row; ++i) row(view, i, false, "variable.svg");
    view.set_active(false);
    feedback.TextFeedback_View = &view;

    feedback.Motor_Icon = icon_sprite("motor.svg");
    feedback.Led_Icon = icon_sprite("led.svg");
    feedback.Servo180_Icon = icon_sprite("servo.svg");
    feedback.Buzzer_Icon = icon_sprite("buzzer.svg");
    feedback.RGBLight_Icon = icon_sprite("rgb.svg");
    feedback.Touch_Icon = icon_sprite("touch.svg");
    feedback.IR_Icon = icon_sprite("ir-obstacle.svg");
    feedback.Ultrasonic_Icon = icon_sprite("ultrasonic.svg");
    feedback.Compass_Icon = icon_sprite("compass.svg");
    feedback.Colour_Icon = icon_sprite("colour-sensor.svg");
    feedback.Front_Lights_Icon = icon_sprite("rgb.svg");
    feedback.Rear_Lights_Icon = icon_sprite("rgb.svg");
}
