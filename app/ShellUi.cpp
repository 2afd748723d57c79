/*
 * Builds the shell's controls from a few shared steps. box and fill create a placed object, with
 * an Image only when the colour is not clear; plain_label puts text on a clear box, label adds
 * localisation, and the buttons, cards, dropdowns and fields are put together from these. The
 * stretch, anchor and pin functions then change how a finished box follows its parent, so they are
 * called after it has been placed.
 */
#include "app/ShellUi.h"

#include "app/ShellCanvasFit.h"
#include "foundation/widgets/FlexibleDropdown.h"
#include "foundation/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace shell_ui {

engine::SceneObject& canvas(const std::string& name, Layer layer) {
    auto& object = engine::ui::create_ui_object(name);
    auto& surface = object.add_component<engine::ui::Canvas>();
    surface.set_reference_resolution({1280, 720});
    surface.set_sorting_order(static_cast<int>(layer));
    object.add_component<ShellCanvasFit>();
    return object;
}

// Adds a nested canvas. It gets no reference resolution or ShellCanvasFit, which belong to the
// root canvas.
void draw_in_layer(engine::SceneObject& object, Layer layer) {
    auto& surface = object.add_component<engine::ui::Canvas>();
    // Without the override, the nested canvas would follow its parent's order and the layer would
    // have no effect.
    surface.set_override_sorting(true);
    surface.set_sorting_order(static_cast<int>(layer));
}

engine::SceneObject& box(const std::string& name, engine::SceneObject& parent, engine::Vec2 position, engine::Vec2 size,
                         engine::ui::Color color) {
    auto& object = engine::ui::create_ui_object(name, &parent);
    engine::ui::rect_of(object).place_at(position, size);
    // A clear box gets no Image, so get_component for one finds nothing on it, and it takes no
    // presses itself.
    if (color.a > 0) object.add_component<engine::ui::Image>().set_color(color);
    return object;
}

void stretch_to_bottom(engine::SceneObject& object, float margin) {
    auto& rect = engine::ui::rect_of(object);
    // Read before the anchors change and written back afterwards, so the box keeps its offset from
    // the parent's top.
    const engine::Vec2 position = rect.anchored_position();
    rect.set_anchors({rect.anchor_min().x, 0}, {rect.anchor_max().x, 1});
    rect.set_anchored_position(position);
    // With the anchors spanning the parent's height, the size delta is what the box lacks of that
    // height. At y 100 with margin 20 it is -120: in a parent 720 high the box is 600 high and
    // ends at 700.
    rect.set_size_delta({rect.size_delta().x, -(position.y + margin)});
}

void stretch_across(engine::SceneObject& object, float margin) {
    auto& rect = engine::ui::rect_of(object);
    const engine::Vec2 position = rect.anchored_position();
    rect.set_anchors({0, rect.anchor_min().y}, {1, rect.anchor_max().y});
    rect.set_anchored_position(position);
    // The same sum across: at x 60 with margin 20 the delta is -80, so in a parent 1280 wide the
    // box is 1200 wide and its right edge stands at 1260.
    rect.set_size_delta({-(position.x + margin), rect.size_delta().y});
}

void anchor_to(engine::SceneObject& object, engine::Vec2 anchor) {
    auto& rect = engine::ui::rect_of(object);
    const engine::Vec2 position = rect.anchored_position();
    rect.set_anchors(anchor, anchor);
    // Turns an offset from the top-left corner into one from the anchor point. A box at x 674 tied
    // to the right edge gets 674 - 1280 = -606; on a canvas 1400 wide it then stands at 794.
    rect.set_anchored_position({position.x - anchor.x * reference_size.x, position.y - anchor.y * reference_size.y});
}

void pin_top_right(engine::SceneObject& object, engine::Vec2 offset) {
    auto& rect = engine::ui::rect_of(object);
    rect.set_anchors({1, 0}, {1, 0});
    // With the pivot on the box's own top-right corner, the offset runs from corner to corner and
    // the box's size does not matter. The position given when the box was created is replaced.
    rect.set_pivot({1, 0});
    rect.set_anchored_position(offset);
}

engine::SceneObject& fill(const std::string& name, engine::SceneObject& parent, engine::ui::Color color) {
    auto& object = engine::ui::create_ui_object(name, &parent);
    auto& rect = engine::ui::rect_of(object);
    rect.set_anchors({0, 0}, {1, 1});
    // A zero delta between anchors at opposite corners means exactly the parent's size, also after
    // the parent is resized.
    rect.set_size_delta({0, 0});
    rect.set_anchored_position({0, 0});
    if (color.a > 0) object.add_component<engine::ui::Image>().set_color(color);
    return object;
}

engine::SceneObject& modal_card(const std::string& name, engine::SceneObject& parent, engine::Vec2 size,
                                const std::string& title, int title_size) {
    auto& shade = fill(name, parent, Palette::shade);
    // Centred on the reference first, as anchor_to expects: a 600 x 400 card stands at (340, 160),
    // which becomes (-300, -200) from the middle.
    auto& card = box("Card", shade, {(reference_size.x - size.x) / 2, (reference_size.y - size.y) / 2}, size, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    label("Title", card, title, {0, 8}, {size.x, 48}, title_size);
    // The caller gets the shade, not the card: activating it shows both, while further controls
    // belong on its child "Card".
    shade.set_active(false);
    return shade;
}

engine::ui::Text& plain_label(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                              engine::Vec2 size, int font_size, engine::ui::Color color, engine::ui::TextAnchor alignment) {
    auto& object = box(name, parent, position, size, engine::ui::Color::clear());
    auto& text = object.add_component<engine::ui::Text>();
    text.set_font_size(font_size);
    text.set_color(color);
    text.set_alignment(alignment);
    // Text lets presses through, so a label lying over a button or a row does not keep them from
    // the control behind it.
    text.set_raycast_target(false);
    return text;
}

engine::ui::Text& label(const std::string& name, engine::SceneObject& parent, const std::string& phrase,
                        engine::Vec2 position, engine::Vec2 size, int font_size, engine::ui::Color color,
                        engine::ui::TextAnchor alignment) {
    auto& text = plain_label(name, parent, position, size, font_size, color, alignment);
    text.object().add_component<LocalizedText>(phrase, phrase);
    return text;
}

engine::ui::Button& button(const std::string& name, engine::SceneObject& parent, const std::string& phrase,
                           engine::Vec2 position, engine::Vec2 size, std::function<void()> on_click,
                           engine::ui::Color color, int font_size) {
    auto& object = box(name, parent, position, size, color);
    auto& control = object.add_component<engine::ui::Button>();
    // An empty std::function is left out, because calling one throws std::bad_function_call.
    if (on_click) control.on_click.add(std::move(on_click));
    label("Label", object, phrase, {0, 0}, size, font_size, Palette::light_text);
    return control;
}

void size_to_content(engine::SceneObject& object) {
    auto& fit = object.add_component<engine::ui::ContentSizeFitter>();
    fit.set_horizontal_fit(engine::ui::FitMode::PreferredSize);
    fit.set_vertical_fit(engine::ui::FitMode::PreferredSize);
}

engine::ui::Dropdown& dropdown(const std::string& name, engine::SceneObject& parent, engine::Vec2 position,
                               engine::Vec2 size, int font_size, const std::vector<std::string>& options) {
    auto& object = box(name, parent, position, size, Palette::slot);
    auto& control = object.add_component<engine::ui::Dropdown>();
    // The caption shows the chosen option itself, so it is not a localised label.
    auto& caption = plain_label("Label", object, {10, 0}, {size.x - 70, size.y}, font_size, Palette::text,
                                engine::ui::TextAnchor::MiddleLeft);
    control.set_caption_text(&caption);
    // Shows that the box opens a list.
    plain_label("Arrow", object, {size.x - 50, 0}, {40, size.y}, font_size - 4).set_text("\u25BC");
    // The opened list is made from this template: Template/Viewport/Content/Item. Grey edges set
    // it apart from what lies under it.
    const float list_height = static_cast<float>(options.size()) * size.y + 4;
    auto& list_template = box("Template", object, {0, size.y}, {size.x, list_height}, Palette::quiet_button);
    // Viewport and content are clear, so the template's grey shows around the items, which are
    // inset by 2.
    auto& viewport = fill("Viewport", list_template, engine::ui::Color::clear());
    auto& items = box("Content", viewport, {0, 0}, {size.x, list_height}, engine::ui::Color::clear());
    auto& item = box("Item", items, {2, 2}, {size.x - 4, size.y}, Palette::panel);
    auto& item_toggle = item.add_component<engine::ui::Toggle>();
    item_toggle.set_target_graphic(item.get_component<engine::ui::Image>());
    // The check mark shows the option in use.
    auto& check = plain_label("Item Checkmark", item, {size.x - 54, 0}, {40, size.y}, font_size - 2, Palette::button);
    check.set_text("\u2713");
    // As the toggle's graphic, the check mark is visible only while its item is on.
    item_toggle.set_graphic(&check);
    auto& item_text = plain_label("Item Label", item, {10, 0}, {size.x - 70, size.y}, font_size, Palette::text,
                                  engine::ui::TextAnchor::MiddleLeft);
    control.set_list_template(&list_template);
    control.set_item_text(&item_text);
    // Hidden, as it serves only as the pattern for the opened list.
    list_template.set_active(false);
    items.add_component<FlexibleDropdown>();
    // Added last, once the caption, the template and the item text are in place for the control to
    // use.
    control.add_options(options);
    return control;
}

// An editable line: its first child is the background a failed entry flashes red.
engine::ui::InputField& input_field(const std::string& name, engine::SceneObject& parent, engine::Vec2 position, engine::Vec2 size,
                                    int font_size) {
    engine::SceneObject& field = box(name, parent, position, size, engine::ui::Color::clear());
    // Created before the text, so that it is the first child and draws beneath the text. The panel
    // colour is opaque, so the Image asked for here exists.
    auto& background = fill("Background", field, Palette::panel).get_component<engine::ui::Image>()->object();
    box("Edge", background, {0, size.y - 2}, {size.x, 2}, Palette::quiet_button);
    auto& text = plain_label("Text", field, {8, 0}, {size.x - 16, size.y}, font_size, Palette::text,
                             engine::ui::TextAnchor::MiddleLeft);
    auto& input = field.add_component<engine::ui::InputField>();
    input.set_text_component(&text);
    input.set_target_graphic(background.get_component<engine::ui::Image>());
    return input;
}

// A switch with a tick that shows while it is on.
engine::ui::Toggle& check_box(const std::string& name, engine::SceneObject& parent, const std::string& phrase, engine::Vec2 position,
                              engine::Vec2 size) {
    // The whole row takes the click, the label too.
    engine::SceneObject& object = box(name, parent, position, size, Palette::background);
    // Centred in the row's height: a row 40 high puts the box at y 6. The label starts at 36,
    // leaving 8 units beside the 28 wide box.
    engine::SceneObject& tick_box = box("Box", object, {0, (size.y - 28) / 2}, {28, 28}, Palette::panel);
    auto& tick = plain_label("Tick", tick_box, {0, 0}, {28, 28}, 22, Palette::button);
    tick.set_text("\u2713");
    label("Label", object, phrase, {36, 0}, {size.x - 36, size.y}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    auto& toggle = object.add_component<engine::ui::Toggle>();
    // The toggle sits on the row but uses the small box as its target graphic, so state colours
    // show there and not across the whole row.
    toggle.set_target_graphic(tick_box.get_component<engine::ui::Image>());
    toggle.set_graphic(&tick);
    return toggle;
}

}  // namespace shell_ui
