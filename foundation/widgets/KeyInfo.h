#pragma once
// One key object of the on-screen text keyboard: shows its key's label in the settings' language
// and case, and acts when pressed (a button) or switched (the case toggle).
#include <memory>

#include "foundation/widgets/KeyboardSettingsSO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Button;
class Text;
class Toggle;
}  // namespace engine::ui

namespace TOLVAROnScreenKeyboard {

class KeyInfo : public engine::Component {
public:
    std::shared_ptr<KeySO> key;
    std::shared_ptr<KeyboardSettingsSO> settings;
    engine::Ref<engine::ui::Text> keyText;
    const KeyLanguageInfo* myKeyInfo = nullptr;
    engine::Ref<engine::ui::Button> myButton;
    engine::Ref<engine::ui::Toggle> myToggle;

    void Init();
    void KeyPressed();
    void TogglePressed(bool value);

    void on_startup() override;
    void on_enable() override;
    void on_disable() override;

private:
    engine::Routine take_focus();
    const KeyLanguageInfo* current_info() const;
    bool has_labels() const { return key && !key->keyLanguageInfos.empty(); }
    engine::ui::ListenerId language_listener_ = 0;
    engine::ui::ListenerId case_listener_ = 0;
};

}  // namespace TOLVAROnScreenKeyboard
