#pragma once
// The settings every key of the on-screen text keyboard and its manager share: the language and
// the letter case. Setting either tells every listener, changed or not.
#include "foundation/widgets/KeySO.h"
#include "engine/ui/ListenerList.h"

namespace TOLVAROnScreenKeyboard {

enum class KeyCase { NULL_CASE = 0, UPPER = 1, LOWER = 2 };

class KeyboardSettingsSO {
public:
    // Used on its own, the panel never hands text over and never closes.
    bool keyboardPanelOnly = false;
    engine::ui::ListenerList<> OnLanguageChanged;
    engine::ui::ListenerList<> OnKeyCaseChanged;

    LanguageCode languageCode() const { return languageCode_; }
    void set_languageCode(LanguageCode code) {
        languageCode_ = code;
        OnLanguageChanged.invoke();
    }
    KeyCase keyCase() const { return keyCase_; }
    void set_keyCase(KeyCase value) {
        keyCase_ = value;
        OnKeyCaseChanged.invoke();
    }
    void Raise_OnLanguageChanged() { OnLanguageChanged.invoke(); }
    void Raise_OnKeyCaseChanged() { OnKeyCaseChanged.invoke(); }
    void Reset() { set_keyCase(KeyCase::LOWER); }

private:
    LanguageCode languageCode_ = LanguageCode::EN;
    KeyCase keyCase_ = KeyCase::LOWER;
};

}  // namespace TOLVAROnScreenKeyboard
