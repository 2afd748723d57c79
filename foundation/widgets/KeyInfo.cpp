#include "foundation/widgets/KeyInfo.h"

#include <string>

#include "foundation/widgets/KeyboardManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace TOLVAROnScreenKeyboard {

namespace {

// Removes the last UTF-8 character, so a Greek letter goes with one press.
void remove_last_character(std::string& text) {
    if (text.empty()) return;
    std::size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    text.erase(at);
}

}  // namespace

const KeyLanguageInfo* KeyInfo::current_info() const {
    if (!has_labels() || !settings) return nullptr;
    for (const auto& info : key->keyLanguageInfos)
        if (info.languageCode == settings->languageCode()) return &info;
    // A key without a label for this language keeps its first one rather than going blank.
    return &key->keyLanguageInfos.front();
}

void KeyInfo::Init() {
    myKeyInfo = current_info();
    if (myKeyInfo) {
        if (keyText)
            keyText->set_text(settings->keyCase() == KeyCase::UPPER ? myKeyInfo->upperCaseValue : myKeyInfo->lowCaseValue);
    }
    if (myToggle && key && settings && key->specialInput == SpecialKey::UPPER)
        myToggle->set_is_on_without_notify(settings->keyCase() == KeyCase::UPPER);
}

void KeyInfo::on_startup() {
    myButton = get_component<engine::ui::Button>();
    myToggle = get_component<engine::ui::Toggle>();
    Init();
    engine::Ref<KeyInfo> self(this);
    if (myButton) myButton->on_click.add([self] {
        if (self) self->KeyPressed();
    });
    if (myToggle) myToggle->on_value_changed.add([self](bool value) {
        if (self) self->TogglePressed(value);
    });
}

void KeyInfo::on_enable() {
    if (!settings) return;
    language_listener_ = settings->OnLanguageChanged.add([this] { Init(); });
    case_listener_ = settings->OnKeyCaseChanged.add([this] { Init(); });
    if (key && key->setStartupFocus) start_routine(take_focus());
}

engine::Routine KeyInfo::take_focus() {
    co_await engine::end_of_frame();
    if (auto* events = engine::ui::EventSystem::current_or_null()) events->set_selected_object(&object());
}

void KeyInfo::on_disable() {
    if (!settings) return;
    settings->OnLanguageChanged.remove(language_listener_);
    settings->OnKeyCaseChanged.remove(case_listener_);
    language_listener_ = case_listener_ = 0;
}

void KeyInfo::KeyPressed() {
    KeyboardManager* manager = KeyboardManager::instance;
    if (!manager || !key) return;
    engine::ui::InputField* typed = manager->messageTypedInputField.get();
    if (!typed) return;
    std::string text = typed->text();
    if (has_labels()) {
        const KeyLanguageInfo* info = current_info();
        if (manager->at_limit() || !info) return;
        text += settings->keyCase() == KeyCase::UPPER ? info->upperCaseValue : info->lowCaseValue;
        return typed->set_text(text);
    }
    switch (key->specialInput) {
        case SpecialKey::SPACE:
            if (manager->at_limit()) return;
            return typed->set_text(text + " ");
        case SpecialKey::RETURN: return manager->CloseKeyboard();
        case SpecialKey::BACKSPACE:
            remove_last_character(text);
            return typed->set_text(text);
        case SpecialKey::UPPER:
        case SpecialKey::MORE_CHARACTERS:
        case SpecialKey::NULL_KEY: return;
    }
}

void KeyInfo::TogglePressed(bool value) {
    if (settings) settings->set_keyCase(value ? KeyCase::UPPER : KeyCase::LOWER);
}

}  // namespace TOLVAROnScreenKeyboard
