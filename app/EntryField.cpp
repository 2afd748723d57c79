/*
 * Builds a text box from a background, an inset label and an InputField wired to both.
 */
#include "app/EntryField.h"

#include "app/ShellUi.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

using namespace shell_ui;

engine::ui::InputField& entry_field(const std::string& name, engine::SceneObject& parent, engine::Vec2 position, engine::Vec2 size,
                                    int font_size) {
    engine::SceneObject& field = box(name, parent, position, size, Palette::slot);
    // A height of exactly 50 still gives a single line.
    const bool lines = size.y > 50;
    // The inset is 8 at each side and 4 above and below: a 200 by 40 box leaves 184 by 32 for the
    // text.
    auto& text = plain_label("Text", field, {8, 4}, {size.x - 16, size.y - 8}, font_size, Palette::text,
                             lines ? engine::ui::TextAnchor::UpperLeft : engine::ui::TextAnchor::MiddleLeft);
    auto& input = field.add_component<engine::ui::InputField>();
    input.set_text_component(&text);
    input.set_target_graphic(field.get_component<engine::ui::Image>());
    if (lines) input.set_line_type(engine::ui::LineType::MultiLineNewline);
    return input;
}
