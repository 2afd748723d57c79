#pragma once
// A key of the on-screen text keyboard, shared by every key object that shows it: its label in
// each language, or the special action of a key without labels.
#include <string>
#include <vector>

namespace TOLVAROnScreenKeyboard {

enum class SpecialKey { NULL_KEY = 0, BACKSPACE = 1, RETURN = 2, UPPER = 3, MORE_CHARACTERS = 4, SPACE = 5 };
enum class LanguageCode { NULL_LANGUAGE = 0, EN = 1, GR = 2 };

struct KeyLanguageInfo {
    LanguageCode languageCode = LanguageCode::NULL_LANGUAGE;
    std::string lowCaseValue;
    std::string upperCaseValue;
};

struct KeySO {
    // A key acts by specialInput only while it has no labels.
    std::vector<KeyLanguageInfo> keyLanguageInfos;
    SpecialKey specialInput = SpecialKey::NULL_KEY;
    bool setStartupFocus = false;
};

}  // namespace TOLVAROnScreenKeyboard
