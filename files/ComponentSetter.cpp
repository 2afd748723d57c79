/*
 * Fills in UI components that the caller has already made: each method takes one component by
 * reference and hands its arguments to that component's setters. The methods keep no state, do not
 * call each other, and pass pointers on without checking them for null. Inside the class the bare
 * names Text, Image and so on mean these methods, so the engine's types are written out with
 * engine::ui.
 */
#include "files/ComponentSetter.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace TOLVARFileBrowser {

// The parent is changed first and the placement values are written after it, so they hold under
// the new parent. Rotation and scale are not arguments: a call resets them, and a turn or scale
// set earlier is lost.
void ComponentSetter::RectTransform(engine::ui::RectTransform& rect, engine::SceneObject* parent, engine::Vec2 anchor_min,
                                    engine::Vec2 anchor_max, engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot) {
    rect.object()->set_parent(parent, false);
    rect.set_anchors(anchor_min, anchor_max);
    rect.set_pivot(pivot);
    rect.set_local_rotation({});
    rect.set_local_scale({1, 1, 1});
    rect.set_anchored_position(position);
    rect.set_size_delta(size);
}

void ComponentSetter::Text(engine::ui::Text& text, const std::string& content, int font_size, engine::ui::TextAnchor alignment,
                           bool rich_text, engine::ui::HorizontalOverflow horizontal, engine::ui::VerticalOverflow vertical,
                           bool raycast_target, engine::ui::Color color, engine::ui::FontStyle style) {
    text.set_text(content);
    text.set_font_size(font_size);
    text.set_alignment(alignment);
    text.set_rich_text(rich_text);
    text.set_horizontal_overflow(horizontal);
    text.set_vertical_overflow(vertical);
    text.set_raycast_target(raycast_target);
    text.set_color(color);
    text.set_font_style(style);
}

void ComponentSetter::Image(engine::ui::Image& image, std::shared_ptr<const engine::ui::Sprite> sprite, engine::ui::Color color,
                            engine::ui::ImageType type, bool raycast_target, bool asp) {
    image.set_sprite(std::move(sprite));
    image.set_color(color);
    image.set_type(type);
    image.set_raycast_target(raycast_target);
    image.set_preserve_aspect(asp);
}

void ComponentSetter::VerticalLayoutGroup(engine::ui::VerticalLayoutGroup& group, engine::ui::Edges padding, float space,
                                          bool feW, bool feH, engine::ui::TextAnchor an) {
    group.set_padding(padding);
    group.set_spacing(space);
    group.set_child_force_expand_width(feW);
    group.set_child_force_expand_height(feH);
    group.set_child_alignment(an);
    // Child control is switched on in both directions for every group set up here; only the forced
    // expansion, feW and feH, is up to the caller. Code that wants control off has to set that
    // after this call.
    group.set_child_control_width(true);
    group.set_child_control_height(true);
}

void ComponentSetter::ContentSizeFitter(engine::ui::ContentSizeFitter& fitter, engine::ui::FitMode horizontal,
                                        engine::ui::FitMode vertical) {
    fitter.set_horizontal_fit(horizontal);
    fitter.set_vertical_fit(vertical);
}

void ComponentSetter::Scrollbar(engine::ui::Scrollbar& bar, engine::SceneObject* handle, bool isHori) {
    bar.set_handle_rect(handle);
    // Only these two directions can be chosen here; a bar that is not horizontal starts at the
    // bottom.
    bar.set_direction(isHori ? engine::ui::SlideDirection::LeftToRight : engine::ui::SlideDirection::BottomToTop);
}

void ComponentSetter::InputField(engine::ui::InputField& field, engine::ui::Text* text, const std::string& initial) {
    field.set_text_component(text);
    // Set after the text component, and through the setter that does not notify, so that filling
    // in the first value does not count as an edit.
    field.set_text_without_notify(initial);
}

void ComponentSetter::Dropdown(engine::ui::Dropdown& dropdown, engine::SceneObject* list_template, engine::ui::Text* caption,
                               engine::ui::Text* item_text) {
    dropdown.set_list_template(list_template);
    dropdown.set_caption_text(caption);
    dropdown.set_item_text(item_text);
}

void ComponentSetter::Toggle(engine::ui::Toggle& toggle, engine::ui::Image* chackMark, engine::ui::ToggleGroup* group) {
    toggle.set_graphic(chackMark);
    toggle.set_group(group);
}

void ComponentSetter::LayoutElement(engine::ui::LayoutElement& element, float min_width, float min_height, bool ignore_layout) {
    // Only the two minimums and the ignore flag are written here; a call sets all three, so an
    // earlier value of any of them is replaced.
    element.set_min_width(min_width);
    element.set_min_height(min_height);
    element.set_ignore_layout(ignore_layout);
}

}  // namespace TOLVARFileBrowser
