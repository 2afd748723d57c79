#include "foundation/widgets/KeyboardManager.h"

#include <array>
#include <string>

#include "foundation/widgets/CanvasForceTopSort.h"
#include "foundation/widgets/KeyInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

namespace TOLVAROnScreenKeyboard {

KeyboardManager* KeyboardManager::instance = nullptr;

namespace {

constexpr float key_size = 76;
constexpr float gap = 8;
constexpr ui::Color panel_colour = ui::Color::rgba8(70, 84, 110);
constexpr ui::Color key_colour = ui::Color::rgba8(245, 247, 250);
constexpr ui::Color text_colour = ui::Color::rgba8(30, 34, 40);

// English letters with the Greek letters of the same keys.
struct Letter {
    const char* en_low;
    const char* en_up;
    const char* gr_low;
    const char* gr_up;
};
constexpr std::array<std::array<Letter, 10>, 3> letter_rows{{
    {{{"q", "Q", ";", ":"}, {"w", "W", "ς", "Σ"}, {"e", "E", "ε", "Ε"}, {"r", "R", "ρ", "Ρ"}, {"t", "T", "τ", "Τ"},
      {"y", "Y", "υ", "Υ"}, {"u", "U", "θ", "Θ"}, {"i", "I", "ι", "Ι"}, {"o", "O", "ο", "Ο"}, {"p", "P", "π", "Π"}}},
    {{{"a", "A", "α", "Α"}, {"s", "S", "σ", "Σ"}, {"d", "D", "δ", "Δ"}, {"f", "F", "φ", "Φ"}, {"g", "G", "γ", "Γ"},
      {"h", "H", "η", "Η"}, {"j", "J", "ξ", "Ξ"}, {"k", "K", "κ", "Κ"}, {"l", "L", "λ", "Λ"}, {"_", "_", "_", "_"}}},
    {{{"z", "Z", "ζ", "Ζ"}, {"x", "X", "χ", "Χ"}, {"c", "C", "ψ", "Ψ"}, {"v", "V", "ω", "Ω"}, {"b", "B", "β", "Β"},
      {"n", "N", "ν", "Ν"}, {"m", "M", "μ", "Μ"}, {"-", "-", "-", "-"}, {".", ".", ".", "."}, {",", ",", ",", ","}}},
}};

std::size_t character_count(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

ui::Text& face(engine::SceneObject& key, const std::string& words, int size) {
    engine::SceneObject& object = ui::create_ui_object("Text", &key);
    ui::rect_of(object).place_at({0, 0}, ui::rect_of(key).size());
    auto& text = object.add_component<ui::Text>();
    text.set_text(words);
    text.set_font_size(size);
    text.set_color(text_colour);
    text.set_alignment(ui::TextAnchor::MiddleCenter);
    text.set_raycast_target(false);
    return text;
}

class PanelBuilder {
public:
    PanelBuilder(engine::SceneObject& panel, std::shared_ptr<KeyboardSettingsSO> settings)
        : panel_(panel), settings_(std::move(settings)) {}

    // A key object named after its English upper-case label, as the key definitions name them.
    KeyInfo& key(std::shared_ptr<KeySO> definition, const std::string& name, engine::Vec2 at, float width, const std::string& shown) {
        engine::SceneObject& object = ui::create_ui_object(name, &panel_);
        ui::rect_of(object).place_at(at, {width, key_size});
        auto& picture = object.add_component<ui::Image>();
        picture.set_color(key_colour);
        if (definition->specialInput == SpecialKey::UPPER) {
            auto& toggle = object.add_component<ui::Toggle>();
            toggle.set_target_graphic(&picture);
        } else {
            object.add_component<ui::Button>();
        }
        auto& info = object.add_component<KeyInfo>();
        info.key = std::move(definition);
        info.settings = settings_;
        info.keyText = &face(object, shown, 30);
        return info;
    }

    void letter(const Letter& l, engine::Vec2 at) {
        auto definition = std::make_shared<KeySO>();
        definition->keyLanguageInfos = {{LanguageCode::EN, l.en_low, l.en_up}, {LanguageCode::GR, l.gr_low, l.gr_up}};
        key(definition, l.en_up, at, key_size, l.en_low);
    }

    void special(SpecialKey kind, const std::string& name, engine::Vec2 at, float width, const std::string& shown) {
        auto definition = std::make_shared<KeySO>();
        definition->specialInput = kind;
        key(definition, name, at, width, shown);
    }

private:
    engine::SceneObject& panel_;
    std::shared_ptr<KeyboardSettingsSO> settings_;
};

}  // namespace

KeyboardManager& KeyboardManager::build() {
    engine::SceneObject& root = ui::create_ui_object("Text_Keyboard", nullptr);
    root.add_component<ui::Canvas>();
    root.add_component<TolvarCommon::CanvasForceTopSort>();
    auto& manager = root.add_component<KeyboardManager>();
    manager.settings = std::make_shared<KeyboardSettingsSO>();

    const float width = 10 * key_size + 11 * gap;
    engine::SceneObject& panel = ui::create_ui_object("Keyboard_Panel", &root);
    auto& rect = ui::rect_of(panel);
    rect.set_anchors({0.5f, 1}, {0.5f, 1});
    rect.set_pivot({0.5f, 1});
    rect.set_size_delta({width, 6 * key_size + 7 * gap});
    rect.set_anchored_position({0, 0});
    panel.add_component<ui::Image>().set_color(panel_colour);

    engine::SceneObject& message = ui::create_ui_object("Message", &panel);
    ui::rect_of(message).place_at({gap, gap}, {width - 2 * gap, key_size});
    message.add_component<ui::Image>().set_color(key_colour);
    auto& typed = message.add_component<ui::InputField>();
    auto& shown = face(message, "", 32);
    shown.set_alignment(ui::TextAnchor::MiddleLeft);
    typed.set_text_component(&shown);
    // Typed with the keys only.
    typed.set_interactable(false);
    manager.messageTypedInputField = &typed;

    PanelBuilder keys(panel, manager.settings);
    const auto row_y = [](int row) { return gap + static_cast<float>(row) * (key_size + gap); };
    for (int digit = 0; digit < 10; ++digit) {
        const std::string d = std::to_string((digit + 1) % 10);
        auto definition = std::make_shared<KeySO>();
        definition->keyLanguageInfos = {{LanguageCode::EN, d, d}, {LanguageCode::GR, d, d}};
        keys.key(definition, d, {gap + static_cast<float>(digit) * (key_size + gap), row_y(1)}, key_size, d);
    }
    for (std::size_t row = 0; row < letter_rows.size(); ++row)
        for (std::size_t column = 0; column < letter_rows[row].size(); ++column)
            keys.letter(letter_rows[row][column],
                        {gap + static_cast<float>(column) * (key_size + gap), row_y(static_cast<int>(row) + 2)});
    const float wide = 2 * key_size + gap;
    keys.special(SpecialKey::UPPER, "UPPER", {gap, row_y(5)}, wide, "\u21E7");
    keys.special(SpecialKey::SPACE, "SPACE", {gap + 2 * (key_size + gap), row_y(5)}, 4 * key_size + 3 * gap, "");
    keys.special(SpecialKey::BACKSPACE, "BACKSPACE", {gap + 6 * (key_size + gap), row_y(5)}, wide, "\u232B");
    keys.special(SpecialKey::RETURN, "RETURN", {gap + 8 * (key_size + gap), row_y(5)}, wide, "\u23CE");

    manager.keyboardPanel = &panel;
    panel.set_active(false);
    return manager;
}

void KeyboardManager::on_startup() { instance = this; }

void KeyboardManager::on_destroy() {
    if (instance == this) instance = nullptr;
}

void KeyboardManager::LoadKeyboard(ui::InputField* field) {
    if (auto* sort = get_component<TolvarCommon::CanvasForceTopSort>()) sort->ForceToTop();
    if (keyboardPanel) keyboardPanel->set_active(true);
    selectedInputfield = field;
}

void KeyboardManager::CloseKeyboard() {
    if (settings && settings->keyboardPanelOnly) return;
    if (selectedInputfield && messageTypedInputField) {
        selectedInputfield->set_text(messageTypedInputField->text());
        // The owner of the field stores a value when its edit ends, as after typing with a keyboard.
        selectedInputfield->on_end_edit.invoke(selectedInputfield->text());
    }
    if (keyboardPanel) keyboardPanel->set_active(false);
}

bool KeyboardManager::is_open() const { return keyboardPanel && keyboardPanel->active_self(); }

bool KeyboardManager::at_limit() const {
    if (!selectedInputfield || !messageTypedInputField) return false;
    const int limit = selectedInputfield->character_limit();
    return limit > 0 && character_count(messageTypedInputField->text()) >= static_cast<std::size_t>(limit);
}

}  // namespace TOLVAROnScreenKeyboard
