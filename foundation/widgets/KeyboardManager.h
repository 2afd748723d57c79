#pragma once
// The on-screen text keyboard of a scene: a panel of keys that collects typed text in its own
// field and hands it to the field it was opened for when it closes.
#include <memory>

#include "foundation/widgets/KeyboardSettingsSO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
}
}  // namespace engine

namespace TOLVAROnScreenKeyboard {

class KeyboardManager : public engine::Component {
public:
    static KeyboardManager* instance;

    std::shared_ptr<KeyboardSettingsSO> settings;
    engine::Ref<engine::SceneObject> keyboardPanel;
    engine::Ref<engine::ui::InputField> messageTypedInputField;
    engine::Ref<engine::ui::InputField> selectedInputfield;

    // Builds the keyboard, hidden, on its own canvas: letters in English and Greek, digits, the
    // case toggle, space, backspace and return.
    static KeyboardManager& build();

    void LoadKeyboard(engine::ui::InputField* field);
    void CloseKeyboard();
    bool is_open() const;
    // Whether the typed text has reached the character limit of the field being typed for.
    bool at_limit() const;

    void on_startup() override;
    void on_destroy() override;
};

}  // namespace TOLVAROnScreenKeyboard
