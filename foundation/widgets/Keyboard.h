#pragma once
// The numeric keypad that replaces the system keyboard for number fields on touch screens: digits,
// one decimal point and a backspace, capped at the field's largest value. It is never switched
// off: closing parks it out of sight.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

class Keyboard : public engine::Component {
public:
    static constexpr int Backspace = -1;
    static constexpr int DecimalPoint = -2;

    engine::Ref<engine::ui::InputField> input_field;
    std::int32_t limit = 9999999;
    engine::Ref<engine::ui::Text> onScreenText;
    // Until the first key: that key replaces the field's content.
    bool justOpened = false;

    // Builds the keypad (tagged "keyboard", its last key the decimal point) on a canvas.
    static Keyboard& build(engine::SceneObject& overlay);

    // Remembers the field; the decimal point is offered unless the field takes whole numbers.
    void Set_Input_Field(engine::ui::InputField* field);
    void Enable_Keyboard();
    void Disable_All_Keyboards();
    void Write_Character(int character);
    void Set_Limit(std::int32_t l) { limit = l; }
    bool is_open() const;

    // A press on anything but the keypad or its field closes it.
    void on_frame() override;

private:
    void show_text(const std::string& text);
};
