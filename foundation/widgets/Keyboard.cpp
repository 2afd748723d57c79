#include "foundation/widgets/Keyboard.h"

#include <cmath>
#include <stdexcept>

#include "foundation/localization/InvariantNumber.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

namespace {

constexpr engine::Vec3 out_of_sight{3000, 3000, 3000};
constexpr float key = 72;
constexpr float gap = 6;

ui::Text& label(engine::SceneObject& parent, const std::string& words, int size) {
    engine::SceneObject& object = ui::create_ui_object("Text", &parent);
    ui::rect_of(object).place_at({0, 0}, ui::rect_of(parent).size());
    auto& text = object.add_component<ui::Text>();
    text.set_text(words);
    text.set_font_size(size);
    text.set_color(ui::Color::rgba8(30, 34, 40));
    text.set_alignment(ui::TextAnchor::MiddleCenter);
    text.set_raycast_target(false);
    return text;
}

bool above_limit(const std::string& text, std::int32_t limit) {
    try {
        return InvariantNumber::parse(text) > static_cast<double>(limit);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

Keyboard& Keyboard::build(engine::SceneObject& overlay) {
    engine::SceneObject& pad = ui::create_ui_object("Keyboard", &overlay);
    pad.set_tag("keyboard");
    ui::rect_of(pad).place_at({0, 0}, {3 * key + 4 * gap, 5 * key + 6 * gap});
    pad.add_component<ui::Image>().set_color(ui::Color::rgba8(70, 84, 110));
    auto& keypad = pad.add_component<Keyboard>();
    engine::SceneObject& echo = ui::create_ui_object("Echo", &pad);
    ui::rect_of(echo).place_at({gap, gap}, {3 * key + 2 * gap, key});
    echo.add_component<ui::Image>().set_color(ui::Color::rgba8(245, 247, 250));
    keypad.onScreenText = &label(echo, "", 28);
    engine::Ref<Keyboard> self(&keypad);
    const auto make_key = [&](int code, const std::string& face, int column, int row) {
        engine::SceneObject& object = ui::create_ui_object("Key_" + face, &pad);
        ui::rect_of(object).place_at({gap + column * (key + gap), gap + row * (key + gap)}, {key, key});
        object.add_component<ui::Image>().set_color(ui::Color::rgba8(245, 247, 250));
        object.add_component<ui::Button>().on_click.add([self, code] {
            if (self) self->Write_Character(code);
        });
        label(object, face, 28);
    };
    for (int digit = 1; digit <= 9; ++digit) make_key(digit, std::to_string(digit), (digit - 1) % 3, 1 + (digit - 1) / 3);
    make_key(Backspace, "\u232B", 0, 4);
    make_key(0, "0", 1, 4);
    make_key(DecimalPoint, ".", 2, 4);
    pad.transform().set_local_position(out_of_sight);
    return keypad;
}

void Keyboard::Set_Input_Field(ui::InputField* field) {
    input_field = field;
    if (field && object().child_count() > 0)
        object().child(object().child_count() - 1).set_active(field->content_type() != ui::ContentType::IntegerNumber);
}

void Keyboard::Enable_Keyboard() {
    ui::InputField* field = input_field.get();
    Disable_All_Keyboards();
    input_field = field;
    transform().set_local_position({0, 0, 0});
    show_text(field ? field->text() : std::string());
    justOpened = true;
}

void Keyboard::Disable_All_Keyboards() {
    if (input_field) input_field->on_end_edit.invoke(input_field->text());
    transform().set_local_position(out_of_sight);
    justOpened = false;
}

bool Keyboard::is_open() const { return transform().local_position().x < out_of_sight.x; }

void Keyboard::show_text(const std::string& text) {
    if (onScreenText) onScreenText->set_text(text);
}

void Keyboard::Write_Character(int character) {
    ui::InputField* field = input_field.get();
    if (!field) return;
    if (justOpened) {
        justOpened = false;
        field->set_text(character == DecimalPoint ? "0." : character == Backspace ? "0" : std::to_string(character));
        return show_text(field->text());
    }
    std::string text = field->text();
    if (character == Backspace) {
        text = text.size() < 2 ? "0" : text.substr(0, text.size() - 1);
    } else if (character == DecimalPoint) {
        // A second point would make the number unreadable, and the limit with it.
        if (text.find('.') == std::string::npos) text += ".";
    } else {
        text = text == "0" ? std::to_string(character) : text + std::to_string(character);
    }
    field->set_text(text);
    if (above_limit(field->text(), limit)) field->set_text(std::to_string(limit));
    show_text(field->text());
}

void Keyboard::on_frame() {
    auto* events = ui::EventSystem::current_or_null();
    if (!events || !input_field) return;
    const ui::InputState& input = events->input();
    const bool pressed = input.button_went_down(ui::PointerButton::Left) ||
                         input.button_went_down(ui::PointerButton::Right) ||
                         input.button_went_down(ui::PointerButton::Middle);
    if (!pressed) return;
    for (const auto& hit : events->raycast_all(input.mouse_position())) {
        if (!hit.object) continue;
        for (const engine::SceneObject* at = hit.object; at; at = at->parent())
            if (at->name() == object().name() || at->name() == input_field->object().name()) return;
    }
    Disable_All_Keyboards();
    input_field = nullptr;
}
